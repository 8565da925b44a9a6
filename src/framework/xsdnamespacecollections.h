#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// The hash by which the path-prefix maps key element paths: lookup3's hashlittle over the UTF-16LE
// bytes of the path, initial value 0, with the state words starting at DEADBEEF + 4 × byte length
// (the maps were made that way, so the quirk is part of the data format).
qint32 XSDPathHash(const QString &path);

// The namespaces a clean root declares: (prefix, namespace name) pairs in declaration order.
class TXSDNamespacesList
{
public:
    // Reads a zlib-compressed UTF-8 JSON object prefix -> namespace name; throws Exception when the
    // resource is missing, not zlib data or not such an object. The list is replaced.
    void LoadFromZResource(const QString &resourceName);
    // The same from the JSON text itself; sourceName only names the data in error messages.
    void LoadFromJson(const QByteArray &json, const QString &sourceName = {});

    const QList<std::pair<QString, QString>> &Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }

private:
    QList<std::pair<QString, QString>> FItems;
};

// Element path -> namespace prefix of the schema module that defines the element.
class TXSDPathPrefixes
{
public:
    TXSDPathPrefixes() = default; // knows no path
    // Reads a zlib-compressed UTF-8 JSON object whose member names are path hashes in hexadecimal
    // and whose values are prefixes; throws Exception on a missing or damaged resource.
    explicit TXSDPathPrefixes(const QString &resourceName);
    // The same from the JSON text; when a hash occurs twice the first prefix stays.
    void LoadFromJson(const QByteArray &json, const QString &sourceName = {});

    // "" when the path's hash is not in the map.
    QString PrefixOf(const QString &path) const;
    QString PrefixOfHash(qint32 hash) const { return FHashToPrefixDictionary.value(hash); }
    int Count() const { return int(FHashToPrefixDictionary.size()); }

private:
    QHash<qint32, QString> FHashToPrefixDictionary;
};
