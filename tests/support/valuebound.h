#pragma once

// The bound of a value, the same for every kind of document that opens from a file.

#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xml/domvalues.h"

#include "support/hangguard.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// No field holds more than a few thousand characters: the smoke fixture with its value old made
// the longest value allowed opens whole in a document of the Service's kind; one character more
// is refused as damaged before anything is built on it, at once. quietOpen: the open shows no
// message at all (a contract template of an old format tells the lawyer so, and nothing else).
template<class Service>
void ExpectTheValueBoundKept(const QString &fixture, const QByteArray &old, bool quietOpen = true)
{
    const QString damaged = messageOf([] { ShowFileDamaged(); });
    QTemporaryDir dir;
    RecordingMessages messages;
    for (const qsizetype length : {MaxDocumentValueLength, MaxDocumentValueLength + 1}) {
        SCOPED_TRACE(length);
        const QString path = withLongValue(dir.path(), fixture, old, length);
        messages.shown.clear();
        Service document;
        const THangGuard guard(1000); // the sanitizers' build, a loaded machine
        const bool opened = document.OpenFile(path);
        EXPECT_EQ(opened, length <= MaxDocumentValueLength);
        if (!opened)
            EXPECT_EQ(messages.texts(), QStringList{damaged});
        else if (quietOpen)
            EXPECT_EQ(messages.texts(), QStringList());
        else
            EXPECT_FALSE(messages.texts().contains(damaged));
        EXPECT_NO_HANG(guard);
        if (opened)
            EXPECT_EQ(xml::LongestValue(*document.kyDocument()->XMLDocument()), length);
        else
            EXPECT_FALSE(document.kyDocument());
    }
}
