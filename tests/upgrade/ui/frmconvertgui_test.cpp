#include "upgrade/ui/frmconvertgui.h"

#include "framework/usermessages.h"
#include "support/gui/shots.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace upgrade_ui_frmconvertgui_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A converted change request: the data sheet, two general sections (one of two items, one of a
// person) and a form-dependent section.
const char *const kRequest =
    "<Nyomtatvány xmlns=\"urn:request\"><VáltozásbejegyzésiKérelem cégjegyzékszám=\"0109123456\" "
    "Cégforma=\"09\">"
    "<Adatlap><Cégjegyzékszám>0109123456</Cégjegyzékszám><Név>Példa Kft.</Név></Adatlap>"
    "<ÁltalánosAdatok>"
    "<Cégnév rovat=\"2\" fejléc=\"A cég elnevezése\">"
    "<Alrovat sorszám=\"2\"><Név>Példa Kft.</Név><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>"
    "</Alrovat>"
    "<Alrovat sorszám=\"3\"><Név>Példa <i>Kft.</i></Név><Ismeretlen>x</Ismeretlen></Alrovat>"
    "</Cégnév>"
    "<KépviseletreJogosultak rovat=\"13\" fejléc=\"A képviseletre jogosultak\">"
    "<Alrovat sorszám=\"1\"><TermészetesSzemély><Személymutató><Név>Kiss Anna</Név>"
    "<SzületésiIdő>1980-01-01</SzületésiIdő><AnyjaNeve>Nagy Éva</AnyjaNeve>"
    "<AdóazonosítóJel>8123456789</AdóazonosítóJel><Lakóhely><TagoltCím>"
    "<!--Konvertált ÖsszetettCím--><Irsz>1111</Irsz><Hely>Budapest</Hely><Szint>2</Szint>"
    "</TagoltCím></Lakóhely></Személymutató></TermészetesSzemély></Alrovat>"
    "</KépviseletreJogosultak>"
    "</ÁltalánosAdatok>"
    "<CégformátólFüggőAdatok>"
    "<KftTagokAdatai rovat=\"21\" fejléc=\"A tagok\"><Alrovat sorszám=\"1\">"
    "<SzavazatiJogMértéke>50</SzavazatiJogMértéke></Alrovat></KftTagokAdatai>"
    "</CégformátólFüggőAdatok>"
    "</VáltozásbejegyzésiKérelem></Nyomtatvány>";

// The text of an element, as the DOM writes it.
QString Xml(const char *text)
{
    return xml::Document::parse(QByteArray(text))->documentElement().xml();
}

class FrmConvertGUI : public ::testing::Test
{
protected:
    void SetUp() override { Open(kRequest); }

    void Open(const char *text)
    {
        dialog.reset();
        document = xml::Document::parse(QByteArray(text));
        dialog = std::make_unique<TFrmConvertGUI>(nullptr, request());
        dialog->show();
        QApplication::processEvents();
    }
    xml::Node request() const { return document->documentElement().firstChild(); }
    TConvertTree *tree() const { return dialog->TVDoc; }
    QTreeWidgetItem *group(int g) const { return tree()->topLevelItem(g); }
    QTreeWidgetItem *section(int g, int s) const { return group(g)->child(s); }
    QTreeWidgetItem *item(int g, int s, int i) const { return section(g, s)->child(i); }

    void ClickImage(QTreeWidgetItem *node)
    {
        tree()->scrollToItem(node);
        QApplication::processEvents();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->StateImageRect(node).center());
    }
    void ClickCaption(QTreeWidgetItem *node)
    {
        tree()->scrollToItem(node);
        QApplication::processEvents();
        const QRect rect = tree()->visualItemRect(node);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 60, rect.center().y()));
    }
    void Space() { QTest::keyClick(tree(), Qt::Key_Space); }
    static bool Bold(const QTreeWidgetItem *node) { return node->font(0).bold(); }

    std::unique_ptr<xml::Document> document;
    std::unique_ptr<TFrmConvertGUI> dialog;
};

} // namespace

TEST_F(FrmConvertGUI, ShowsTheSectionsAndItemsWithTheirCaptions)
{
    EXPECT_EQ(dialog->windowTitle(), ApplicationTitle() + u" - változás kiválasztása"_s);
    EXPECT_EQ(dialog->size(), QSize(634, 448));
    EXPECT_EQ(tree()->indentation(), 19);
    EXPECT_EQ(dialog->BitBtn1->toolTip(), u"Az összeset kijelöli"_s);
    EXPECT_EQ(dialog->BitBtn2->toolTip(), u"Összes kijelölés megszüntetése"_s);
    EXPECT_EQ(dialog->BitBtn3->toolTip(), u"Minden ág kinyitása"_s);
    EXPECT_EQ(dialog->BtnOK->text(), u"OK"_s);
    EXPECT_EQ(dialog->BtnCancel->text(), u"Mégse"_s);
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(group(0)->text(0), u"Általános adatok"_s);
    EXPECT_EQ(group(1)->text(0), u"Cégformától függő adatok"_s);
    EXPECT_TRUE(Bold(group(0)) && Bold(group(1)));
    EXPECT_EQ(section(0, 0)->text(0), u"2. A cég elnevezése"_s);
    EXPECT_EQ(item(0, 0, 0)->text(0).toStdString(),
              "/2. Név: Példa Kft.  Változás időpontja: 2020-01-01");
    // A leaf holding elements shows its text; an unknown element shows nothing.
    EXPECT_EQ(item(0, 0, 1)->text(0).toStdString(), "/3. Név: Példa Kft.");
    EXPECT_EQ(item(0, 1, 0)->text(0).toStdString(),
              "/1. Személy:  Személy adatai:  Név: Kiss Anna  Anyja neve: Nagy Éva  Lakcím:  "
              "Cím:  Irányítószám: 1111  Helységnév: Budapest  Emelet: 2");
    EXPECT_EQ(item(1, 0, 0)->text(0).toStdString(), "/1. Szavazati jog mértéke: 50");
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Unticked);
    EXPECT_EQ(TFrmConvertGUI::State(section(0, 0)), TFrmConvertGUI::NoState);

    // Sections shown, items hidden.
    EXPECT_TRUE(group(0)->isExpanded() && group(1)->isExpanded());
    EXPECT_FALSE(section(0, 0)->isExpanded());
    EXPECT_FALSE(section(0, 1)->isExpanded());

    dialog->BitBtn1->click();
    tree()->setCurrentItem(item(0, 0, 0));
    saveShot(dialog.get(), u"changepicker"_s);
}

TEST_F(FrmConvertGUI, SpaceAndTheImageToggleTheCaptionSelects)
{
    dialog->BitBtn3->click();
    ClickCaption(item(0, 0, 0));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 0));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Unticked);
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    Space();
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 0)), TFrmConvertGUI::Ticked);
    EXPECT_TRUE(Bold(section(0, 0)));
    EXPECT_TRUE(dialog->BtnOK->isEnabled());

    ClickImage(item(0, 0, 1));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 1));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 1)), TFrmConvertGUI::Ticked);
    ClickImage(item(0, 0, 1));
    EXPECT_EQ(TFrmConvertGUI::State(item(0, 0, 1)), TFrmConvertGUI::Unticked);

    tree()->setCurrentItem(item(0, 0, 0));
    Space();
    EXPECT_FALSE(Bold(section(0, 0)));
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    // A group is never selected; a section cannot be ticked, and Space on it clears its group's
    // bold.
    ClickCaption(group(1));
    EXPECT_NE(tree()->currentItem(), group(1));
    tree()->setCurrentItem(section(0, 0));
    EXPECT_TRUE(Bold(group(0)));
    Space();
    EXPECT_EQ(TFrmConvertGUI::State(section(0, 0)), TFrmConvertGUI::NoState);
    EXPECT_FALSE(Bold(group(0)));
    EXPECT_FALSE(dialog->BtnOK->isEnabled());
}

TEST_F(FrmConvertGUI, OkIsEnabledExactlyWhileAnItemIsTicked)
{
    dialog->BitBtn1->click();
    EXPECT_TRUE(dialog->BtnOK->isEnabled());
    EXPECT_TRUE(Bold(group(0)) && Bold(section(0, 0)) && Bold(section(1, 0)));
    EXPECT_EQ(dialog->NodesToKeep().size(), 4);
    const QList<QTreeWidgetItem *> items{item(0, 0, 0), item(0, 0, 1), item(0, 1, 0),
                                         item(1, 0, 0)};
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(dialog->BtnOK->isEnabled()) << i;
        tree()->setCurrentItem(items[i]);
        Space();
    }
    EXPECT_FALSE(dialog->BtnOK->isEnabled());

    dialog->BitBtn1->click();
    dialog->BitBtn2->click();
    EXPECT_FALSE(dialog->BtnOK->isEnabled());
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        EXPECT_FALSE(Bold(*it)) << (*it)->text(0).toStdString();
}

TEST_F(FrmConvertGUI, SelectionFollowsCollapsedSections)
{
    tree()->setCurrentItem(section(0, 1));
    EXPECT_EQ(tree()->currentItem(), item(0, 1, 0));
    EXPECT_TRUE(section(0, 1)->isExpanded());

    section(0, 1)->setExpanded(false);
    EXPECT_EQ(tree()->currentItem(), section(0, 1));
    EXPECT_FALSE(section(0, 1)->isExpanded());
}

TEST_F(FrmConvertGUI, OkKeepsTheTickedItemsAndTheirSections)
{
    const QString sheet = request().firstChild().xml();
    tree()->setCurrentItem(section(0, 0));
    EXPECT_EQ(tree()->currentItem(), item(0, 0, 0));
    ClickImage(item(0, 0, 1));
    QTest::mouseClick(dialog->BtnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(request().firstChild().xml(), sheet);
    EXPECT_EQ(request().child(1).xml(),
              Xml("<ÁltalánosAdatok><Cégnév rovat=\"2\" fejléc=\"A cég elnevezése\">"
                  "<Alrovat sorszám=\"3\"><Név>Példa <i>Kft.</i></Név><Ismeretlen>x</Ismeretlen>"
                  "</Alrovat></Cégnév></ÁltalánosAdatok>"));
    EXPECT_EQ(request().child(2).xml().toStdString(), "<CégformátólFüggőAdatok/>");
}

TEST_F(FrmConvertGUI, CancelEscapeAndTheCloseBoxLeaveTheRequest)
{
    const QByteArray before = document->canonicalText();
    const std::function<void(TFrmConvertGUI &)> closes[] = {
        [](TFrmConvertGUI &d) { QTest::mouseClick(d.BtnCancel, Qt::LeftButton); },
        [](TFrmConvertGUI &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TFrmConvertGUI &d) { d.close(); },
    };
    for (const auto &close : closes) {
        Open(kRequest);
        dialog->BitBtn1->click();
        close(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(document->canonicalText(), before);
    }
}

TEST_F(FrmConvertGUI, MissingAttributesAppearEmpty)
{
    Open("<Nyomtatvány><K><Adatlap/><ÁltalánosAdatok><Cégnév><Alrovat><Név>N</Név></Alrovat>"
         "</Cégnév></ÁltalánosAdatok><CégformátólFüggőAdatok/></K></Nyomtatvány>");
    EXPECT_EQ(section(0, 0)->text(0), u". "_s);
    EXPECT_EQ(item(0, 0, 0)->text(0), u"/. Név: N"_s);
    EXPECT_EQ(request().child(1).xml(),
              Xml("<ÁltalánosAdatok><Cégnév rovat=\"\" fejléc=\"\"><Alrovat sorszám=\"\">"
                  "<Név>N</Név></Alrovat></Cégnév></ÁltalánosAdatok>"));
}

} // namespace upgrade_ui_frmconvertgui_test
} // namespace
