#pragma once

// A label whose caption is a stored sentence with placeholders, filled with
// values at run time.

#include "platform/vcl/format.h"
#include "platform/vcl/vcl_object.h"

#include <QLabel>
#include <QString>

#include <initializer_list>

class TFormatLabel : public QLabel, public TObject {
    Q_OBJECT
public:
    explicit TFormatLabel(QWidget* AOwner = nullptr);

    // Shown literally, placeholders included, until Values fills it.
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value);
    // The caption becomes Format filled with Args; a value that does not fit
    // its placeholder shows the conversion error's message, any other
    // failure "?FEH?". Nothing is raised.
    void Values(std::initializer_list<TVarRec> Args);

    QString Caption() const { return text(); }

private:
    QString FFormat;
};
