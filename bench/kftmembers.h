#pragma once

// The Kft registration request of a given number of members that the view benchmarks open: a
// small request filled through the model and saved, its member section then grown by copying its
// last member, each copy a member of its own (its number, name, house number and tax identifier
// its own), as the request benchmark grows its files. One file per size, written once per process
// into a temporary folder.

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

// The next of a run of distinct valid tax identifiers, from serial k on (k moves past it): 8, five
// digits of days, a serial of three and the check digit; a serial whose check would be 10 is
// passed over, as no such number is issued.
inline QByteArray NextTaxId(int &k)
{
    for (;; ++k) {
        const QByteArray body = "8" + QByteArray::number(12345 + k / 1000).rightJustified(5, '0') +
                                QByteArray::number(k % 1000).rightJustified(3, '0');
        int sum = 0;
        for (int i = 0; i < 9; ++i)
            sum += (i + 1) * (body.at(i) - '0');
        if (sum % 11 < 10) {
            ++k;
            return body + QByteArray::number(sum % 11);
        }
    }
}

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
    const QByteArray taxTag = "<AdóazonosítóJel>";
    int serial = 0;
    for (int i = kept + 1; i <= count; ++i) {
        QByteArray copy = item;
        const QByteArray n = QByteArray::number(i);
        copy.replace("sorszám=\"" + number + "\"", "sorszám=\"" + n + "\"");
        copy.replace("Tag " + number + "<", "Tag " + n + "<");
        copy.replace("<Hsz>" + number + "<", "<Hsz>" + n + "<");
        // Every tax identifier of the copy a new one: no two members share one.
        for (qsizetype at = copy.indexOf(taxTag); at >= 0; at = copy.indexOf(taxTag, at + 1)) {
            const qsizetype from = at + taxTag.size();
            const qsizetype to = copy.indexOf('<', from);
            if (to > from)
                copy.replace(from, to - from, NextTaxId(serial));
        }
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
