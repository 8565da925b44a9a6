#pragma once

// The Kft registration request of a given number of members that the view benchmarks open: a
// small request filled through the model and saved, its member section then grown by repeating
// its last member (number and texts carrying the number changed), as the request benchmark grows
// its files. One file per size, written once per process into a temporary folder.

#include "request/model/requestdocument.h"

#include "support/kftrequest.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

namespace kftmembers {

// A copy of the file whose section (the element named) holds `count` items: the last item of the
// section is repeated with its number and the texts that carry the number changed; empty when the
// file has no such section.
inline QByteArray WithItems(const QByteArray &file, const QByteArray &section, int count)
{
    const qsizetype begin = file.indexOf("<" + section + " ");
    const qsizetype end = file.indexOf("</" + section + ">", begin);
    const qsizetype last = file.lastIndexOf("<Alrovat sorszám=", end);
    if (begin < 0 || end < 0 || last < begin)
        return {};
    const QByteArray item = file.mid(last, end - last);
    const qsizetype firstItem = file.indexOf("<Alrovat sorszám=", begin);
    const int kept = int(file.mid(firstItem, last - firstItem).count("<Alrovat sorszám="));
    QByteArray items;
    items.reserve(item.size() * (count - kept) + 16 * count);
    const QByteArray number = item.mid(18, item.indexOf('"', 18) - 18);
    for (int i = kept + 1; i <= count; ++i) {
        QByteArray copy = item;
        const QByteArray n = QByteArray::number(i);
        copy.replace("sorszám=\"" + number + "\"", "sorszám=\"" + n + "\"");
        copy.replace("Tag " + number + "<", "Tag " + n + "<");
        copy.replace("<Hsz>" + number + "<", "<Hsz>" + n + "<");
        items += copy;
    }
    return file.left(last) + items + file.mid(end);
}

// The member section with its last member repeated up to count.
inline QByteArray WithMembers(const QByteArray &file, int count)
{
    return WithItems(file, "KftTagokAdatai", count);
}

struct Fixture
{
    QTemporaryDir Dir;
    QString Path;

    explicit Fixture(int members)
        : Path(Dir.filePath(QStringLiteral("kft.xml")))
    {
        const QString smallPath = Dir.filePath(QStringLiteral("kicsi.xml"));
        {
            request::TRequestDocument request;
            request.OpenEmptyRegDocument(7);
            kftrequest::FillKft(request, 2, 3);
            if (!request.SaveFileAs(smallPath))
                std::fprintf(stderr, "the small request could not be saved\n");
        }
        QFile small(smallPath);
        QFile file(Path);
        if (!small.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly) ||
            file.write(WithMembers(small.readAll(), members)) <= 0)
            std::fprintf(stderr, "the request of %d members could not be written\n", members);
    }
};

// The file of that many members.
inline const QString &Request(int members)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture> &f = fixtures[members];
    if (!f)
        f = std::make_unique<Fixture>(members);
    return f->Path;
}

} // namespace kftmembers
