// Turns the program icon drawn as XPM into the files icon themes take, so
// the installed icon is always the one compiled into the program: a PNG of
// its pixels, each as a square of FACTOR by FACTOR pixels (1 by default), or
// an SVG of them, one square each, for the theme's scalable size, which stays
// as crisp as the drawing at every size.
// Usage: xpm_to_icon INPUT.xpm OUTPUT.png [FACTOR] | xpm_to_icon INPUT.xpm OUTPUT.svg

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// The pixels of `image` as rectangles of one colour, a row's run of equal
// pixels each, on a canvas twice the image's size; transparent pixels stay
// out.
bool writeSvg(const QImage& image, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        return false;
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << 2 * image.width()
        << "\" height=\"" << 2 * image.height() << "\" viewBox=\"0 0 " << image.width() << ' '
        << image.height() << "\" shape-rendering=\"crispEdges\">\n"
        << "  <title>Quorvane</title>\n";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                out << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* const usage =
        "usage: xpm_to_icon INPUT.xpm OUTPUT.png [FACTOR] | xpm_to_icon INPUT.xpm OUTPUT.svg\n";
    if (argc != 3 && argc != 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool svg = output.endsWith(QLatin1String(".svg"));
    int factor = 1;
    if (argc == 4) {
        char* end = nullptr;
        const long wanted = std::strtol(argv[3], &end, 10);
        // No theme size is more than 16 times the drawing's.
        if (svg || *end != '\0' || wanted < 1 || wanted > 16) {
            std::fputs(usage, stderr);
            return 2;
        }
        factor = static_cast<int>(wanted);
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull()) {
        std::fprintf(stderr, "xpm_to_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    // Nearest-neighbour scaling by a whole factor repeats each pixel exactly,
    // so the enlarged icon shows the drawing's own pixels, no blur.
    const bool written =
        svg ? writeSvg(image.convertToFormat(QImage::Format_ARGB32), output)
            : image.convertToFormat(QImage::Format_ARGB32)
                  .scaled(factor * image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "xpm_to_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
