#include "app/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QLocale ProgramLocale(const QLocale& System)
{
    if (System.language() == QLocale::German)
        return System;
    return QLocale(QLocale::German, QLocale::Germany);
}

void SetProgramLanguage()
{
    QLocale::setDefault(ProgramLocale(QLocale::system()));
    // Without the translations installed Qt's own texts stay English and
    // the program runs on.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    // The application owns it from here.
    translator.release()->setParent(QCoreApplication::instance());
}
