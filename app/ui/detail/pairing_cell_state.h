// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/font_info_view.h"
#include "controls/size_slider.h"
#include "snippets/snippets.h"
#include "state/font_properties.h"
#include "state/swap_table.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The sizes a pairing row draws its title and body with, and how its label writes them. With
// integer sizes the body size and the title size (body × ratio) are each rounded to a whole
// number (halves away from zero) and written without decimals; otherwise they are used as they
// are and written with one decimal.
struct PairingSizes {
    double title = 0;
    double body = 0;
    QString titleText;
    QString bodyText;
};
PairingSizes pairingSizes(double fontSize, double ratio, bool integerSizes);

// The label line of a pairing row: "Merriweather (32.4) - Lato (20.0)".
QString pairingLabel(const QString &titleFamily, const QString &titleSize, const QString &bodyFamily,
                     const QString &bodySize);

// The state of a pairing row (PairingCell) on the detail screen of `info`, pairing it with the
// family `pairingFamily`. Unswapped, the pairing family sets the title and the screen's family the
// body; a swap exchanges the two families while the title and body settings keep their roles.
// The row starts as the swap table has it and writes every swap through to it. The sizes and label
// follow the display properties and read the integer-size preference (through the size slider's
// rule) each time those change.
//
// The screen sets the parts it works on: the shared display properties, the size slider's rule,
// the snippets, the swap table and the catalogue, where the row looks up the pairing family's
// record.
class PairingCellState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(FontProperties *fontProperties READ fontProperties WRITE setFontProperties NOTIFY partsChanged)
    Q_PROPERTY(SizeSlider *sizeSlider READ sizeSlider WRITE setSizeSlider NOTIFY partsChanged)
    Q_PROPERTY(Snippets *snippets READ snippets WRITE setSnippets NOTIFY partsChanged)
    Q_PROPERTY(SwapTable *swapTable READ swapTable WRITE setSwapTable NOTIFY partsChanged)
    Q_PROPERTY(Catalogue *catalogue READ catalogue WRITE setCatalogue NOTIFY partsChanged)
    Q_PROPERTY(FontInfoView info READ info WRITE setInfo NOTIFY familiesChanged)
    Q_PROPERTY(QString pairingFamily READ pairingFamily WRITE setPairingFamily NOTIFY familiesChanged)
    Q_PROPERTY(bool swapped READ swapped NOTIFY familiesChanged)
    Q_PROPERTY(QString titleFamily READ titleFamily NOTIFY familiesChanged)
    Q_PROPERTY(QString bodyFamily READ bodyFamily NOTIFY familiesChanged)
    Q_PROPERTY(double titleSize READ titleSize NOTIFY lookChanged)
    Q_PROPERTY(double bodySize READ bodySize NOTIFY lookChanged)
    // The weights the title and body are drawn in: the style rules' weight of the chosen weight.
    Q_PROPERTY(int titleWeight READ titleWeight NOTIFY lookChanged)
    Q_PROPERTY(int bodyWeight READ bodyWeight NOTIFY lookChanged)
    Q_PROPERTY(QString label READ label NOTIFY lookChanged)
    // The two sizes as the label writes them.
    Q_PROPERTY(QString titleSizeText READ titleSizeText NOTIFY lookChanged)
    Q_PROPERTY(QString bodySizeText READ bodySizeText NOTIFY lookChanged)
    // What to know before using the copied lines (see Snippets::pairingCopyNote); empty when
    // nothing, and until the pairing family's record has been looked up.
    Q_PROPERTY(QString copyNote READ copyNote NOTIFY copyNoteChanged)

public:
    explicit PairingCellState(QObject *parent = nullptr);
    // On given parts, for use without QML: the row follows its record and family as they are set.
    PairingCellState(FontProperties &properties, SizeSlider &sizeSlider, Snippets &snippets, SwapTable &swapTable,
                     Catalogue &catalogue, QObject *parent = nullptr);

    FontProperties *fontProperties() const { return m_properties; }
    void setFontProperties(FontProperties *properties);
    SizeSlider *sizeSlider() const { return m_sizeSlider; }
    void setSizeSlider(SizeSlider *sizeSlider);
    Snippets *snippets() const { return m_snippets; }
    void setSnippets(Snippets *snippets);
    SwapTable *swapTable() const { return m_swapTable; }
    void setSwapTable(SwapTable *swapTable);
    Catalogue *catalogue() const { return m_catalogue; }
    void setCatalogue(Catalogue *catalogue);

    FontInfoView info() const { return m_info; }
    void setInfo(const FontInfoView &info);
    QString pairingFamily() const { return m_pairingFamily; }
    void setPairingFamily(const QString &family);
    bool swapped() const { return m_swapped; }
    QString titleFamily() const;
    QString bodyFamily() const;
    double titleSize() const { return m_sizes.title; }
    double bodySize() const { return m_sizes.body; }
    int titleWeight() const;
    int bodyWeight() const;
    QString label() const;
    QString titleSizeText() const { return m_sizes.titleText; }
    QString bodySizeText() const { return m_sizes.bodyText; }
    QString copyNote() const;

    // Exchanges the two families' roles and stores the new state in the swap table.
    Q_INVOKABLE void swap();
    // Puts the pairing's two code lines on the clipboard, as the row shows them now, `features`
    // switched on in the screen family's text; nothing until the pairing family's record has been
    // looked up (on the turn after the row is made).
    Q_INVOKABLE void copy(const QStringList &features = {});

    void classBegin() override;
    void componentComplete() override;

signals:
    void partsChanged();
    void familiesChanged();
    void lookChanged();
    void copyNoteChanged();

private:
    QString swapKey() const;
    void readSwapState();
    void lookUpPartner();
    void updateLook();

    QPointer<FontProperties> m_properties;
    QPointer<SizeSlider> m_sizeSlider;
    QPointer<Snippets> m_snippets;
    QPointer<SwapTable> m_swapTable;
    QPointer<Catalogue> m_catalogue;
    FontInfoView m_info;
    QString m_pairingFamily;
    const FontInfo *m_partner = nullptr; // the pairing family's record, once looked up
    bool m_swapped = false;
    PairingSizes m_sizes;
    bool m_complete = true;
};
