import { Send } from 'lucide-react';
import { useMemo, useState } from 'react';
import type { FieldErrors } from '../../../../core/forms/fieldErrors';
import { FieldError } from '../../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../../core/forms/FormErrorSummary';
import { useForm } from '../../../../core/forms/useForm';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { DatePicker } from '../../../../core/ui/DatePicker';
import { useDiscardGuard } from '../../../../core/ui/useDiscardGuard';
import { AccountingError } from '../../api/AccountingError';
import type { FiscalPeriod, JournalEntry, JournalEntryInput, LedgerAccount } from '../../model/LedgerRecords';
import { accountingText } from '../../rules/accountingText';
import { entryTotals, periodForDate } from '../../rules/entryRules';
import { validateJournalEntry } from '../../rules/validateJournalEntry';
import { validateSimpleEntry } from '../../rules/simpleEntries';
import { formatMoney, formatMonthYear } from '../accountingFormats';
import { AccountingErrorText } from '../AccountingErrorText';
import { AccountingModal } from '../AccountingModal';
import { EntryLinesFields } from './EntryLinesFields';
import { entryInputOf, isEntryFormDirty, startValues, switchedMode, type EntryFormValues, type EntryMode } from './entryForm';
import { SimpleEntryFields } from './SimpleEntryFields';

export interface JournalEntryFormProps {
  draft: JournalEntry | null;
  accounts: readonly LedgerAccount[];
  periods: readonly FiscalPeriod[];
  onClose: () => void;
  /** Answers once the service saved; fails with its error. */
  onSubmit: (input: JournalEntryInput) => Promise<void>;
}

type Saving = 'draft' | 'post' | null;

function entryErrors(values: EntryFormValues, accounts: readonly LedgerAccount[], periods: readonly FiscalPeriod[]): FieldErrors {
  if (values.mode === 'advanced') return validateJournalEntry({ date: values.date, description: values.description, post: false, lines: values.lines }, accounts, periods);
  return { ...validateSimpleEntry(values.simple), ...(values.date ? {} : { date: accountingText('validation.entryDate') }) };
}

export function JournalEntryForm({ draft, accounts, periods, onClose, onSubmit }: JournalEntryFormProps) {
  const { t } = useT('accounting');
  const [start] = useState(() => startValues(draft, localDateIso(new Date())));
  const [values, setValues] = useState(start);
  const [saving, setSaving] = useState<Saving>(null);
  const [saveError, setSaveError] = useState<string | null>(null);
  const form = useForm((checked: EntryFormValues) => entryErrors(checked, accounts, periods), values);
  const close = useDiscardGuard(isEntryFormDirty(values, start) && saving === null, onClose);
  const edit = (change: Partial<EntryFormValues>) => {
    setValues((current) => ({ ...current, ...change }));
    setSaveError(null);
  };
  const period = values.date ? periodForDate(values.date, periods) : undefined;
  const closed = period?.isClosed === true;
  const totals = useMemo(() => entryTotals(values.lines), [values.lines]);

  const save = async (post: boolean) => {
    if (!form.check()) return;
    setSaving(post ? 'post' : 'draft');
    setSaveError(null);
    try {
      await onSubmit(entryInputOf(values, accounts, post));
    } catch (failure) {
      setSaveError(failure instanceof AccountingError ? failure.message : t('newEntry.saveFailed'));
      setSaving(null);
    }
  };

  const pill =
    values.mode === 'simple'
      ? values.simple.amount > 0
        ? { balanced: true, text: t('newEntry.balancedAuto', { amount: formatMoney(values.simple.amount) }) }
        : { balanced: false, text: t('newEntry.enterAmount') }
      : totals.difference === 0 && totals.debit > 0
        ? { balanced: true, text: t('newEntry.balanced', { amount: formatMoney(totals.debit) }) }
        : totals.debit === 0 && totals.credit === 0
          ? { balanced: false, text: t('newEntry.enterAmounts') }
          : { balanced: false, text: t('newEntry.offBy', { amount: formatMoney(Math.abs(totals.difference)) }) };

  const footer = (
    <>
      <span className={pill.balanced ? 'acc-pill acc-pill--balanced' : 'acc-pill'}>{pill.text}</span>
      <span className="acc-footer-fill" />
      <button type="button" className="button button--secondary" onClick={() => void close()}>
        {t('cancel')}
      </button>
      <button type="button" className="button button--secondary" disabled={saving !== null} onClick={() => void save(false)}>
        {saving === 'draft' ? t('saving') : draft ? t('saveChanges') : t('newEntry.saveDraft')}
      </button>
      <button type="button" className="button button--primary" disabled={saving !== null || closed} onClick={() => void save(true)}>
        <Send size={15} aria-hidden="true" />
        {saving === 'post' ? t('newEntry.posting') : t('newEntry.post')}
      </button>
    </>
  );

  return (
    <AccountingModal
      eyebrow={t('newEntry.eyebrow')}
      title={draft ? t('newEntry.editTitle', { number: draft.number }) : t('newEntry.title')}
      size="xl"
      onClose={() => void close()}
      footer={footer}
      initialFocus="#acc-entry-description"
    >
      <div className="acc-mode" role="radiogroup" aria-label={t('newEntry.entryType')}>
        {(['simple', 'advanced'] as EntryMode[]).map((mode) => (
          <button
            key={mode}
            type="button"
            role="radio"
            aria-checked={values.mode === mode}
            className={values.mode === mode ? 'active' : undefined}
            onClick={() => {
              setValues((current) => switchedMode(current, mode));
              setSaveError(null);
            }}
          >
            {t(mode === 'simple' ? 'newEntry.simple' : 'newEntry.advanced')}
          </button>
        ))}
      </div>
      <div className="acc-field-pair">
        <div className="acc-field">
          <span>{t('newEntry.date')}</span>
          <DatePicker {...form.field('date')} aria-label={t('newEntry.date')} value={values.date} onChange={(date) => edit({ date })} />
          <small className={closed ? 'acc-period-line acc-period-line--closed' : 'acc-period-line'}>
            {period ? `${formatMonthYear(period.start)} · ${t(closed ? 'newEntry.periodClosed' : 'newEntry.periodOpen')}` : t('newEntry.noPeriod')}
          </small>
          <FieldError form={form} name="date" />
        </div>
        <label className="acc-field">
          <span>{t('newEntry.description')}</span>
          <input
            {...form.field('description')}
            id="acc-entry-description"
            type="text"
            placeholder={t(values.mode === 'simple' ? 'newEntry.descriptionOptional' : 'newEntry.descriptionPlaceholder')}
            value={values.description}
            onChange={(event) => edit({ description: event.target.value })}
          />
          <FieldError form={form} name="description" />
        </label>
      </div>
      {values.mode === 'simple' ? (
        <SimpleEntryFields simple={values.simple} accounts={accounts} form={form} onChange={(simple) => edit({ simple })} />
      ) : (
        <EntryLinesFields lines={values.lines} accounts={accounts} form={form} onChange={(lines) => edit({ lines })} />
      )}
      <p className="acc-policy">
        {t(values.mode === 'simple' ? 'newEntry.policySimple' : 'newEntry.policyAdvanced')} {t('newEntry.policyDrafts')}
      </p>
      <FormErrorSummary form={form} />
      <AccountingErrorText error={saveError} />
    </AccountingModal>
  );
}
