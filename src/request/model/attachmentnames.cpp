/*
 * Puts together the attachment names proposed for a company form: the common resource is read into
 * the list first, then the form's own resource is appended if the form has one.
 */
#include "request/model/attachmentnames.h"

#include "framework/referencetables.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr std::array formsWithList{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 22};

} // namespace

QString CommonAttachmentListName()
{
    return u"att_com"_s;
}

QString FormAttachmentListName(int firmTypeID)
{
    // A form outside the array, such as 6, gets an empty name, which LoadFormAttachmentList takes
    // as nothing to append.
    if (std::find(formsWithList.begin(), formsWithList.end(), firmTypeID) == formsWithList.end())
        return {};
    return u"att_%1"_s.arg(firmTypeID, 2, 10, QChar(u'0'));
}

void LoadBaseList(QStringList &list, const QString &baseListResourceName)
{
    list = baseListResourceName.isEmpty()
               ? QStringList()
               : ReferenceTables::Instance().ResourceLines(baseListResourceName);
}

void LoadFormAttachmentList(QStringList &list, int firmTypeID)
{
    const QString name = FormAttachmentListName(firmTypeID);
    if (!name.isEmpty())
        list.append(ReferenceTables::Instance().ResourceLines(name));
}

QStringList AttachmentNames(int firmTypeID)
{
    QStringList names;
    // This call replaces the whole list, so it has to come before the one that appends.
    LoadBaseList(names, CommonAttachmentListName());
    LoadFormAttachmentList(names, firmTypeID);
    return names;
}

} // namespace request
