#include "broken_connection.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

void BrokenConnection::watch() {
    previous_ = qInstallMessageHandler(&BrokenConnection::report);
}

// Qt's X11 platform warns with this text and then ends the program itself;
// the program ends here first, with its own status.
void BrokenConnection::report(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (!text.startsWith(u"The X11 connection broke")) {
        previous_(type, context, text);
        return;
    }
    std::fputs("Quorvane endet: Die Verbindung zur grafischen Oberfläche (X11) ist abgebrochen.\n",
               stderr);
    std::exit(kStatus);
}
