/*
 * Keeps the help file name and the two registered viewer functions in function-local statics, each
 * built on first use, and stores a widget's help context and keyword as dynamic Qt properties on
 * that widget, which FindHelpContext reads up the parent chain.
 */
#include "controls/app_help.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* HelpContextProperty = "HelpContext";
constexpr const char* HelpKeywordProperty = "HelpKeyword";

QString& HelpFileValue()
{
    static QString file;
    return file;
}

THelpViewer& Viewer()
{
    static THelpViewer viewer;
    return viewer;
}

THelpKeywordViewer& KeywordViewer()
{
    static THelpKeywordViewer viewer;
    return viewer;
}

}  // namespace

QString HelpFile()
{
    return HelpFileValue();
}

void SetHelpFile(const QString& Value)
{
    HelpFileValue() = Value;
}

void SetHelpViewer(THelpViewer Viewer_)
{
    Viewer() = std::move(Viewer_);
}

bool HelpContext(int32_t Context)
{
    // An empty std::function tests false, so a request made before any viewer is registered
    // returns false without a call.
    return Viewer() ? Viewer()(Context) : false;
}

void SetHelpKeywordViewer(THelpKeywordViewer Viewer_)
{
    KeywordViewer() = std::move(Viewer_);
}

bool HelpKeyword(const QString& Keyword)
{
    return KeywordViewer() ? KeywordViewer()(Keyword) : false;
}

QString WidgetHelpKeyword(const QWidget* Widget)
{
    return Widget ? Widget->property(HelpKeywordProperty).toString() : QString();
}

void SetWidgetHelpKeyword(QWidget* Widget, const QString& Keyword)
{
    Widget->setProperty(HelpKeywordProperty, Keyword);
}

int32_t WidgetHelpContext(const QWidget* Widget)
{
    // A widget without the property gives an invalid QVariant, which converts to 0, the value
    // meaning no context.
    return Widget ? Widget->property(HelpContextProperty).toInt() : 0;
}

void SetWidgetHelpContext(QWidget* Widget, int32_t Context)
{
    Widget->setProperty(HelpContextProperty, Context);
}

int32_t FindHelpContext(const QWidget* Widget)
{
    // A context of 0 counts as none, so the walk goes on to the parent; past the top-level widget
    // the result is 0.
    for (; Widget; Widget = Widget->parentWidget())
        if (const int32_t context = WidgetHelpContext(Widget))
            return context;
    return 0;
}
