// Writes the contact sheet of all shape forms to the PNG file named on the
// command line.

#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/catalogue/contact_sheet.h"
#include "shapes/poly_parts.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s sheet.png\n", argv[0]);
        return 2;
    }
    InitOutlinePens();
    RegisterCatalogueForms();
    const bool saved = RenderContactSheet().save(QString::fromLocal8Bit(argv[1]), "PNG");
    DoneOutlinePens();
    if (!saved) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
