#include "frmdorvu.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmdorvu form;
    form.show();
    return app.exec();
}
