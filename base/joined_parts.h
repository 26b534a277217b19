#pragma once

// The parts of a split file (Name01, Name02, … as long as they run without
// a gap) read as one stream while a second thread joins them, in the
// kernel, into Name. So loading the parts costs one pass over their bytes
// for the reader, not a join followed by a read of the joined file.
//
// Everything that can be foreseen to fail is done before the constructor
// returns: every part is opened, the joined file is created beside Name
// and given its full size, so an unreadable part raises EFOpenError, a
// folder at Name or without write access EFCreateError, a full disk
// EWriteError. Finish waits for the join and puts the joined file in
// place of Name; until then Name stays as it was, and without Finish it
// stays for good.

#include "base/file_stuff.h"
#include "platform/vcl/streams.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <thread>
#include <vector>

class TJoinedParts : public TStream {
public:
    // PartName: the name of the first part.
    explicit TJoinedParts(const QString& PartName);
    ~TJoinedParts() override;
    TJoinedParts(const TJoinedParts&) = delete;
    TJoinedParts& operator=(const TJoinedParts&) = delete;

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(int64_t) override {}
    int64_t Size() override { return FSize; }

    // Waits for the join and replaces Name with the joined file; raises
    // EWriteError when a part could not be copied, EFCreateError when the
    // file could not be put in place. The number of the first missing part.
    int32_t Finish();

private:
    struct TPart {
        int Fd = -1;
        int64_t Start = 0;
        int64_t Size = 0;
    };

    // Reads up to Count bytes at Position from the parts; the bytes read.
    int64_t ReadAt(int64_t Position, char* Buffer, int64_t Count) const;
    // Runs on the joining thread, which touches nothing but the parts'
    // descriptors, Out and FCopied.
    void Join(int Out);
    void Wait();

    static constexpr int64_t ReadAhead = 65536;

    std::vector<TPart> FParts;
    int64_t FSize = 0;
    int64_t FPosition = 0;
    QByteArray FCache;
    int64_t FCacheStart = 0;
    TReplacingFile FJoined;
    std::thread FThread;
    bool FCopied = false;
};
