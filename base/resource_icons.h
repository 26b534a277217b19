#pragma once

#include <QString>

class QIcon;

// Loads the icon of the program's resource ResName (the resource path
// ":/" followed by the name). A missing resource leaves Icon null and
// gives false.
bool LoadIconFromResource(QIcon& Icon, const QString& ResName);
