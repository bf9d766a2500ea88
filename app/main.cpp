#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "extras/TZantor.h"

#include <exception>

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    try {
        Form1 = new TForm1;
        Zantor = new TZantor(Form1);
        Form1->show();
        application.exec();
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
    delete Form1;
    return 0;
}
