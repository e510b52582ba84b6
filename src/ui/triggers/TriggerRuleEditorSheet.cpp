#include "ui/triggers/TriggerRuleEditorSheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <cmath>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorSegmentedControl.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/triggers/DeferredLayoutClearing.h"
#include "ui/triggers/GlassInputStyle.h"
#include "ui/triggers/TriggerConditionChip.h"
#include "ui/triggers/TriggerLayouts.h"
#include "ui/triggers/TriggerSlider.h"
#include "ui/triggers/TriggerStepper.h"
#include "ui/triggers/WrappingFlowLayout.h"

namespace tavigo {
namespace {

constexpr double cardPadding = 12;
constexpr double cardRadius = 12;
constexpr QuorProductPalette sheetPalette = QuorProductPalette::deepAmber;

// The weekday buttons in the order Monday to Sunday, with the weekday numbers they toggle.
struct WeekdayButton {
    int weekday;
    const char* english;
    const char* turkish;
};
constexpr std::array<WeekdayButton, 7> weekdayButtons{{{2, "Mon", "Pzt"},
                                                       {3, "Tue", "Sal"},
                                                       {4, "Wed", "Çar"},
                                                       {5, "Thu", "Per"},
                                                       {6, "Fri", "Cum"},
                                                       {7, "Sat", "Cmt"},
                                                       {1, "Sun", "Paz"}}};

QLabel* sectionTitle(const QString& title) {
    return quorTextLabel(title, quorFont(12.5, QFont::DemiBold), quorGlassTokens().textPrimary);
}

QLineEdit* glassField(const QString& objectName, const QString& placeholder, const QString& value) {
    auto* field = new QLineEdit(value);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setStyleSheet(glassFieldStyleSheet());
    return field;
}

QComboBox* glassPicker(const QString& objectName) {
    auto* picker = new QComboBox;
    picker->setObjectName(objectName);
    picker->setStyleSheet(glassPickerStyleSheet());
    return picker;
}

}  // namespace

TriggerRuleEditorSheet::TriggerRuleEditorSheet(WakeStudioViewModel& viewModel,
                                               std::optional<WakeTriggerRule> rule, SaveAction save,
                                               QWidget* parent)
    : QDialog(parent),
      viewModel_(viewModel),
      rule_(std::move(rule)),
      save_(std::move(save)),
      form_(TriggerEditorFormState::opening(rule_, viewModel.environment().runningApps)),
      accent_(quorAccentColor(sheetPalette)) {
    setModal(true);
    setFixedSize(sheetSize);
    auto* ground = new QuorGroundBackground(sheetPalette, this);
    content_ = bareColumn(ground, 12);
    content_->setContentsMargins(20, 18, 20, 18);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ground);
    build();
    connect(&viewModel_, &WakeStudioViewModel::languageChanged, this, &TriggerRuleEditorSheet::build);
    connect(&viewModel_, &WakeStudioViewModel::environmentChanged, this,
            &TriggerRuleEditorSheet::showApplicationChoices);
}

QString TriggerRuleEditorSheet::text(const QString& en, const QString& tr) const {
    return quorText(en, tr, viewModel_.language());
}

void TriggerRuleEditorSheet::build() {
    clearLayoutDeferred(content_);
    setWindowTitle(
        rule_ ? text(QStringLiteral("Edit Smart Trigger"), QStringLiteral("Tetikleyiciyi Düzenle"))
              : text(QStringLiteral("Create Smart Trigger"), QStringLiteral("Yeni Akıllı Tetikleyici")));
    content_->addWidget(buildHeader());

    auto* body = new QWidget;
    QVBoxLayout* bodyLayout = bareColumn(body, 12);
    // Room for the scroll bar beside the cards.
    bodyLayout->setContentsMargins(0, 0, 10, 0);
    bodyLayout->addWidget(buildRuleFields());
    bodyLayout->addWidget(buildComposer());
    bodyLayout->addWidget(buildConditionsCard());
    bodyLayout->addWidget(buildPolicyCard());
    bodyLayout->addStretch();
    content_->addWidget(verticalScrollArea(body), 1);

    showParameters();
    showConditions();
    updateSaveButton();
}

QWidget* TriggerRuleEditorSheet::buildHeader() {
    QLabel* title = quorTextLabel(windowTitle(), quorFont(18, QFont::Bold), quorGlassTokens().textPrimary);
    title->setObjectName(QStringLiteral("sheetTitle"));
    auto* cancel =
        new QuorButton(QuorButtonKind::glass, text(QStringLiteral("Cancel"), QStringLiteral("İptal")));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    saveButton_ = new QuorButton(QuorButtonKind::primary,
                                 text(QStringLiteral("Save Rule"), QStringLiteral("Kuralı Kaydet")));
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    connect(saveButton_, &QAbstractButton::clicked, this, &TriggerRuleEditorSheet::saveRule);
    QWidget* header = stretchedRow({title}, 8);
    addToRow(header, cancel);
    addToRow(header, saveButton_);
    return header;
}

QWidget* TriggerRuleEditorSheet::buildRuleFields() {
    auto* fields = new QWidget;
    QVBoxLayout* layout = bareColumn(fields, 10);
    QLineEdit* name = glassField(QStringLiteral("nameField"),
                                 text(QStringLiteral("Rule Name (e.g., Office Desk Setup)"),
                                      QStringLiteral("Kural Adı (örn. Ofis Masası Kurulumu)")),
                                 form_.name);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& value) {
        form_.name = value;
        updateSaveButton();
    });
    layout->addWidget(name);

    auto* logic = new QuorSegmentedControl(
        {text(QStringLiteral("ALL match (AND)"), QStringLiteral("TÜMÜ eşleşirse (VE)")),
         text(QStringLiteral("ANY matches (OR)"), QStringLiteral("HERHANGİ BİRİ (VEYA)"))});
    logic->setObjectName(QStringLiteral("logicPicker"));
    logic->setSelectedIndex(form_.matchLogic == TriggerMatchLogic::all ? 0 : 1);
    connect(logic, &QuorSegmentedControl::selected, this, [this](int index) {
        form_.matchLogic = index == 0 ? TriggerMatchLogic::all : TriggerMatchLogic::any;
    });
    auto* priority = new TriggerStepper(
        [this](int value) {
            const QString number = QString::number(value);
            return text(QStringLiteral("Priority: ") + number, QStringLiteral("Öncelik: ") + number);
        },
        form_.priority, 1, 99, 1);
    priority->setObjectName(QStringLiteral("priorityStepper"));
    connect(priority, &TriggerStepper::valueChanged, this, [this](int value) { form_.priority = value; });
    QWidget* logicRow =
        stretchedRow({quorTextLabel(text(QStringLiteral("Logic"), QStringLiteral("Mantık")),
                                    quorFont(12, QFont::Medium), quorGlassTokens().textSecondary),
                      logic},
                     8);
    addToRow(logicRow, priority);
    layout->addWidget(logicRow);
    return fields;
}

QWidget* TriggerRuleEditorSheet::buildComposer() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(8);
    card->contentLayout()->addWidget(
        sectionTitle(text(QStringLiteral("Add Condition"), QStringLiteral("Koşul Ekle"))));
    QComboBox* kinds = glassPicker(QStringLiteral("kindPicker"));
    for (ConditionKindOption kind : conditionKindOptions) {
        kinds->addItem(conditionKindLabel(kind, viewModel_.language()));
    }
    kinds->setCurrentIndex(static_cast<int>(form_.selectedKind));
    connect(kinds, &QComboBox::currentIndexChanged, this, [this](int index) {
        form_.selectedKind = conditionKindOptions.at(index);
        showParameters();
    });
    auto* add =
        new QuorButton(QuorButtonKind::glass, text(QStringLiteral("+ Add"), QStringLiteral("+ Ekle")));
    add->setObjectName(QStringLiteral("addConditionButton"));
    connect(add, &QAbstractButton::clicked, this, &TriggerRuleEditorSheet::addComposedCondition);
    card->contentLayout()->addWidget(stretchedRow({kinds, add}, 8));
    parameters_ = addNamedColumn(card->contentLayout(), QStringLiteral("conditionParameters"), 8);
    return card;
}

TriggerStepper* TriggerRuleEditorSheet::parameterStepper(const QString& objectName,
                                                         TriggerStepper::Label label, int& field, int minimum,
                                                         int maximum, int step) {
    auto* widget = new TriggerStepper(std::move(label), field, minimum, maximum, step);
    widget->setObjectName(objectName);
    connect(widget, &TriggerStepper::valueChanged, this, [&field](int value) { field = value; });
    return widget;
}

void TriggerRuleEditorSheet::addParameterSlider(const QString& objectName, TriggerSlider::Label label,
                                                double& field, double minimum, double maximum, double step) {
    auto* widget = new TriggerSlider(std::move(label), field, minimum, maximum, step, accent_);
    widget->setObjectName(objectName);
    connect(widget, &TriggerSlider::valueChanged, this, [&field](double value) { field = value; });
    parameters_->addWidget(widget);
}

void TriggerRuleEditorSheet::addParameterField(const QString& objectName, const QString& placeholder,
                                               QString& field) {
    QLineEdit* widget = glassField(objectName, placeholder, field);
    connect(widget, &QLineEdit::textChanged, this, [&field](const QString& typed) { field = typed; });
    parameters_->addWidget(widget);
}

void TriggerRuleEditorSheet::showParameters() {
    clearLayoutDeferred(parameters_);
    switch (form_.selectedKind) {
        case ConditionKindOption::batteryAbove:
            parameters_->addWidget(parameterStepper(
                QStringLiteral("batteryStepper"),
                [this](int value) {
                    return text(
                        QStringLiteral("Minimum battery: ") + QString::number(value) + QLatin1Char('%'),
                        QStringLiteral("Minimum pil: %") + QString::number(value));
                },
                form_.batteryThreshold, 10, 95, 5));
            break;
        case ConditionKindOption::externalDisplay:
            parameters_->addWidget(parameterStepper(
                QStringLiteral("displaysStepper"),
                [this](int value) {
                    const QString number = QString::number(value);
                    return text(QStringLiteral("Minimum external displays: ") + number,
                                QStringLiteral("En az harici monitör: ") + number);
                },
                form_.minExternalDisplays, 1, 4, 1));
            break;
        case ConditionKindOption::appRunning:
        case ConditionKindOption::appFrontmost:
            showApplicationPicker();
            break;
        case ConditionKindOption::wifi:
            addParameterField(QStringLiteral("wifiField"),
                              text(QStringLiteral("Optional SSID filter (leave blank for any Wi-Fi)"),
                                   QStringLiteral("İsteğe bağlı Wi-Fi adı (tümü için boş bırakın)")),
                              form_.wifiFilter);
            break;
        case ConditionKindOption::schedule:
            showScheduleParameters();
            break;
        case ConditionKindOption::cpuUsage:
            addParameterSlider(
                QStringLiteral("cpuSlider"),
                [](double value) { return QString::asprintf("CPU ≥ %.0f%%", value); }, form_.cpuThreshold, 15,
                95, 5);
            break;
        case ConditionKindOption::externalVolume:
            addParameterField(QStringLiteral("volumeField"),
                              text(QStringLiteral("Optional drive name (blank for any external disk)"),
                                   QStringLiteral("İsteğe bağlı disk adı (tümü için boş bırakın)")),
                              form_.volumeFilter);
            break;
        case ConditionKindOption::networkThroughput:
            addParameterSlider(
                QStringLiteral("networkSlider"),
                [this](double value) {
                    const QString amount = QString::asprintf("%.0f KB/s", value);
                    return text(QStringLiteral("Network ≥ ") + amount, QStringLiteral("Ağ ≥ ") + amount);
                },
                form_.networkThresholdKBps, 100, 5000, 100);
            break;
        case ConditionKindOption::powerAC:
        case ConditionKindOption::powerBattery:
        case ConditionKindOption::audioPlaying:
            break;
    }
}

void TriggerRuleEditorSheet::showApplicationPicker() {
    QComboBox* apps = glassPicker(QStringLiteral("appPicker"));
    connect(apps, &QComboBox::activated, this,
            [this, apps](int index) { form_.selectedAppBundle = apps->itemData(index).toString(); });
    parameters_->addWidget(
        stretchedRow({quorTextLabel(text(QStringLiteral("Application"), QStringLiteral("Uygulama")),
                                    quorFont(12, QFont::Medium), quorGlassTokens().textSecondary),
                      apps},
                     8));
    showApplicationChoices();
}

void TriggerRuleEditorSheet::showScheduleParameters() {
    const auto hourLabel = [this](const QString& en, const QString& tr) {
        return [this, en, tr](int hour) {
            const QString time = QString::asprintf("%02d:00", hour);
            return text(en + time, tr + time);
        };
    };
    TriggerStepper* start = parameterStepper(
        QStringLiteral("startStepper"), hourLabel(QStringLiteral("Start: "), QStringLiteral("Başlangıç: ")),
        form_.schedStartHour, 0, 23, 1);
    TriggerStepper* end = parameterStepper(QStringLiteral("endStepper"),
                                           hourLabel(QStringLiteral("End: "), QStringLiteral("Bitiş: ")),
                                           form_.schedEndHour, 0, 23, 1);
    parameters_->addWidget(stretchedRow({start, end}, 18));
    auto* days = new QWidget;
    auto* daysLayout = new WrappingFlowLayout(6, 6, days);
    for (const WeekdayButton& day : weekdayButtons) {
        auto* button = new QuorButton(QuorButtonKind::glass,
                                      text(QString::fromUtf8(day.english), QString::fromUtf8(day.turkish)));
        button->setObjectName(QStringLiteral("weekday%1").arg(day.weekday));
        button->setActive(form_.schedWeekdays.contains(day.weekday));
        connect(button, &QAbstractButton::clicked, this, [this, button, weekday = day.weekday] {
            form_.toggleWeekday(weekday);
            button->setActive(form_.schedWeekdays.contains(weekday));
        });
        daysLayout->addWidget(button);
    }
    parameters_->addWidget(days);
}

void TriggerRuleEditorSheet::showApplicationChoices() {
    auto* apps = findChild<QComboBox*>(QStringLiteral("appPicker"));
    if (apps == nullptr) {
        return;
    }
    const std::vector<RunningAppInfo>& running = viewModel_.environment().runningApps;
    QStringList shown;
    for (const RunningAppInfo& app : running) {
        shown << app.bundleIdentifier;
    }
    QStringList listed;
    for (int index = 0; index < apps->count(); ++index) {
        listed << apps->itemData(index).toString();
    }
    if (shown == listed) {
        return;
    }
    if (form_.selectedAppBundle.isEmpty() && !running.empty()) {
        form_.selectedAppBundle = running.front().bundleIdentifier;
    }
    apps->clear();
    for (const RunningAppInfo& app : running) {
        apps->addItem(app.name, app.bundleIdentifier);
    }
    apps->setCurrentIndex(apps->findData(form_.selectedAppBundle));
}

QWidget* TriggerRuleEditorSheet::buildConditionsCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(8);
    conditionsTitle_ = sectionTitle({});
    conditionsTitle_->setObjectName(QStringLiteral("conditionsTitle"));
    card->contentLayout()->addWidget(conditionsTitle_);
    conditionList_ = addNamedColumn(card->contentLayout(), QStringLiteral("conditionList"), 6);
    return card;
}

void TriggerRuleEditorSheet::showConditions() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QString count = QString::number(form_.conditions.size());
    conditionsTitle_->setText(text(QStringLiteral("Conditions (") + count + QLatin1Char(')'),
                                   QStringLiteral("Eklenen Koşullar (") + count + QLatin1Char(')')));
    clearLayoutDeferred(conditionList_);
    if (form_.conditions.empty()) {
        conditionList_->addWidget(quorTextLabel(text(QStringLiteral("Add at least one condition above."),
                                                     QStringLiteral("Yukarıdan en az bir koşul ekleyin.")),
                                                quorFont(11.5), tokens.textMuted));
    }
    for (std::size_t index = 0; index < form_.conditions.size(); ++index) {
        const TriggerConditionChip chip =
            triggerConditionChip(form_.conditions[index], viewModel_.language());
        auto* remove = new QuorButton(QuorButtonKind::glass);
        remove->setObjectName(QStringLiteral("removeConditionButton"));
        remove->setSymbol(QStringLiteral("xmark.circle.fill"));
        connect(remove, &QAbstractButton::clicked, this, [this, index] {
            form_.conditions.erase(form_.conditions.begin() + static_cast<std::ptrdiff_t>(index));
            showConditions();
            updateSaveButton();
        });
        QWidget* line =
            stretchedRow({new QuorSymbolView(chip.symbol, accent_, 13),
                          quorTextLabel(chip.text, quorFont(12, QFont::Medium), tokens.textPrimary)},
                         8);
        addToRow(line, remove);
        conditionList_->addWidget(line);
    }
}

QWidget* TriggerRuleEditorSheet::policySwitch(const QString& objectName, const QString& label,
                                              bool WakePowerPolicy::*flag) {
    auto* toggle = new QuorSwitch(accent_);
    toggle->setObjectName(objectName);
    toggle->setCheckedImmediately(form_.policy.*flag);
    connect(toggle, &QAbstractButton::clicked, this, [this, flag](bool on) { form_.policy.*flag = on; });
    QWidget* line = stretchedRow({quorTextLabel(label, quorFont(12), quorGlassTokens().textPrimary)}, 8);
    addToRow(line, toggle);
    return line;
}

QWidget* TriggerRuleEditorSheet::buildPolicyCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    QVBoxLayout* layout = card->contentLayout();
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(text(QStringLiteral("Session Policy When Triggered"),
                                        QStringLiteral("Tetiklendiğinde Uygulanacak Politika"))));
    layout->addWidget(
        policySwitch(QStringLiteral("keepDisplaySwitch"),
                     text(QStringLiteral("Keep Display Awake"), QStringLiteral("Ekranı Uyanık Tut")),
                     &WakePowerPolicy::keepDisplayAwake));
    layout->addWidget(
        policySwitch(QStringLiteral("keepSystemSwitch"),
                     text(QStringLiteral("Keep System Awake"), QStringLiteral("Sistemi Uyanık Tut")),
                     &WakePowerPolicy::keepSystemAwake));
    layout->addWidget(
        policySwitch(QStringLiteral("preventScreensaverSwitch"),
                     text(QStringLiteral("Prevent Screensaver"), QStringLiteral("Ekran Koruyucuyu Engelle")),
                     &WakePowerPolicy::preventScreensaver));
    layout->addWidget(policySwitch(
        QStringLiteral("keepDisksSwitch"),
        text(QStringLiteral("Keep External Disks Awake"), QStringLiteral("Harici Diskleri Uyanık Tut")),
        &WakePowerPolicy::keepDisksAwake));
    auto* delay = new TriggerSlider(
        [this](double seconds) {
            const QString whole = QString::number(std::floor(seconds), 'f', 0);
            return text(QStringLiteral("Deactivation delay: ") + whole + QLatin1Char('s'),
                        QStringLiteral("Çıkış gecikmesi: ") + whole + QStringLiteral(" sn"));
        },
        form_.deactivationDelaySeconds, 0, 300, 15, accent_);
    delay->setObjectName(QStringLiteral("delaySlider"));
    connect(delay, &TriggerSlider::valueChanged, this,
            [this](double seconds) { form_.deactivationDelaySeconds = seconds; });
    layout->addWidget(delay);
    return card;
}

void TriggerRuleEditorSheet::addComposedCondition() {
    if (form_.addComposedCondition(viewModel_.environment().runningApps)) {
        showConditions();
        updateSaveButton();
    }
}

void TriggerRuleEditorSheet::saveRule() {
    const std::optional<WakeTriggerRule> rule = form_.savedRule(rule_ ? rule_->id : QUuid::createUuid());
    if (!rule) {
        return;
    }
    save_(*rule);
    accept();
}

void TriggerRuleEditorSheet::updateSaveButton() {
    saveButton_->setEnabled(form_.canSave());
}

}  // namespace tavigo
