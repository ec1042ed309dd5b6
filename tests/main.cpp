#include "support/headless.h"
#include "testing.h"

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const tallyra::Headless application;
    // An unknown image, text or scene is reported this way.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            ADD_FAILURE() << message.toStdString();
    });
    return RUN_ALL_TESTS();
}
