// The yardstick for the app's start and memory: the least that a Graphics View program can be.

#include <QApplication>
#include <QGraphicsView>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(360, 640);
    view.show();
    return QApplication::exec();
}
