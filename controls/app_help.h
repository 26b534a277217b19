#pragma once

// The application's help: its help file, the viewer that shows topics of it
// (registered at start-up by the help viewer link) and the help contexts of
// widgets, which a widget inherits from the nearest parent that has one.

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

QString HelpFile();
void SetHelpFile(const QString& Value);

// Shows the topic of the help file; false when it cannot.
using THelpViewer = std::function<bool(int32_t Context)>;
void SetHelpViewer(THelpViewer Viewer);

// Opens the topic through the registered viewer; false while none is set.
bool HelpContext(int32_t Context);

// Shows the topic of a help keyword; false when it cannot.
using THelpKeywordViewer = std::function<bool(const QString& Keyword)>;
void SetHelpKeywordViewer(THelpKeywordViewer Viewer);
// Opens the keyword's topic through the registered viewer; false while
// none is set.
bool HelpKeyword(const QString& Keyword);

// A widget's own help context, 0 for none.
int32_t WidgetHelpContext(const QWidget* Widget);
void SetWidgetHelpContext(QWidget* Widget, int32_t Context);
// A widget's own help keyword, empty for none.
QString WidgetHelpKeyword(const QWidget* Widget);
void SetWidgetHelpKeyword(QWidget* Widget, const QString& Keyword);
// The first non-zero help context from the widget up through its parents.
int32_t FindHelpContext(const QWidget* Widget);
