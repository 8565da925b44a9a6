#pragma once

#include <QString>
#include <QStringList>

namespace request {

// The attachment names a request proposes: the common list "att_com", then the list of the
// request's company form ("att_07"), one name a line in stored order. Each list is read once.

// "att_com": the common list, offered in every request.
QString CommonAttachmentListName();
// "att_" and the company-form code as two digits for the forms with a list of their own (1 to 5,
// 7 to 11, 14 to 20 and 22); empty for the others.
QString FormAttachmentListName(int firmTypeID);

// Replaces list by the names of the resource; an empty resource name gives an empty list.
// Throws Exception when the resource is missing.
void LoadBaseList(QStringList &list, const QString &baseListResourceName);
// Appends the names of the company form's own list; nothing for a form without one.
void LoadFormAttachmentList(QStringList &list, int firmTypeID);
// Every name a request of that company form proposes: the common list, then the form's own.
QStringList AttachmentNames(int firmTypeID);

} // namespace request
