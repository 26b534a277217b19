#pragma once

// The factories of the object kinds the plain object list knows, by kind.
// The document registers its own kinds; the kinds of the object folder
// register theirs at start-up. Kinds the calendar list makes are refused:
// the plain list never knows them.

#include "document/feld_types.h"

#include <functional>
#include <memory>

class TFeldBasis;
class TPreviewBase;
class TReader;
class TStream;
class TWriter;

struct TFeldKindEntry {
    // An empty object of the kind on Preview, without area, at (0, 0).
    std::function<std::unique_ptr<TFeldBasis>(TPreviewBase* Preview)> Create;
    // All values of Source, its ID included.
    std::function<std::unique_ptr<TFeldBasis>(const TFeldBasis& Source)> Clone;
    // Source's values with ID 0, moved by the offsets.
    std::function<std::unique_ptr<TFeldBasis>(const TFeldBasis& Source, float DeltaX, float DeltaY)> Copy;
    // Optional, for the picture-bearing kinds: a free-standing object of
    // the kind with Source's values, kept to restore a picture.
    std::function<std::unique_ptr<TFeldBasis>(const TFeldBasis& Source)> CopyBild;
    // Optional: the data an old layout file keeps for the object behind
    // its filer part.
    std::function<void(TFeldBasis& Feld, TStream& Stream)> ReadExtended;
    // Optional: the data an old group member carries inline after its
    // record.
    std::function<void(TFeldBasis& Feld, TReader& Reader)> ReadInline;
    // Optional, for kinds whose own record is left out of clipboard and
    // print files but kept in layout files: the object's record in the
    // layout file's object list, and its data behind the filer part.
    std::function<void(const TFeldBasis& Feld, TWriter& Writer)> WriteLayout;
    std::function<void(const TFeldBasis& Feld, TStream& Stream)> WriteExtended;
};

// The three factories of a kind whose class has the usual constructor for
// a new object and the static CreateClone and CreateCopy.
template <typename TKind>
TFeldKindEntry FeldKindEntryOf()
{
    TFeldKindEntry entry;
    entry.Create = [](TPreviewBase* Preview) -> std::unique_ptr<TFeldBasis> {
        return std::make_unique<TKind>(nullptr, Preview, 0.0f, 0.0f);
    };
    entry.Clone = &TKind::CreateClone;
    entry.Copy = &TKind::CreateCopy;
    return entry;
}

// The kinds the plain object list makes, clones and copies.
TFeldTypes FelderKinds();

// Replaces the kind's entry; false (and nothing registered) for a kind
// outside FelderKinds or an entry without its three factories.
bool RegisterFeldKind(TFeldType Kind, TFeldKindEntry Entry);
void UnregisterFeldKind(TFeldType Kind);
// The kind's entry, null when none is registered.
const TFeldKindEntry* FindFeldKind(TFeldType Kind);
