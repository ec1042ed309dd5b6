// The yardstick for the app's start and memory: the least that a Graphics View program that shows
// a text can be.

#include <QApplication>
#include <QGraphicsView>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QGraphicsScene scene;
    scene.addSimpleText("Tallyra");
    QGraphicsView view(&scene);
    view.resize(360, 640);
    view.show();
    return QApplication::exec();
}
