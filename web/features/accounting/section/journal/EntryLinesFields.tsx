import { Plus, Scale, Trash2 } from 'lucide-react';
import { FieldError } from '../../../../core/forms/FieldError';
import type { FormState } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import type { LedgerAccount } from '../../model/LedgerRecords';
import { entryTotals } from '../../rules/entryRules';
import { formatMoney } from '../accountingFormats';
import { AccountOptions } from '../AccountOptions';
import { balanceOffer, emptyLine, readAmount, withLineAmount, type FormLine } from './entryForm';

export interface EntryLinesFieldsProps<V> {
  lines: readonly FormLine[];
  accounts: readonly LedgerAccount[];
  form: FormState<V>;
  onChange: (lines: FormLine[]) => void;
}

export function EntryLinesFields<V>({ lines, accounts, form, onChange }: EntryLinesFieldsProps<V>) {
  const { t } = useT('accounting');
  const active = accounts.filter((account) => account.isActive).sort((a, b) => a.code.localeCompare(b.code));
  const change = (index: number, line: FormLine) => onChange(lines.map((current, i) => (i === index ? line : current)));
  const offer = balanceOffer(lines);
  const totals = entryTotals(lines);
  const amountBox = (line: FormLine, index: number, side: 'debit' | 'credit') => (
    <input
      {...(side === 'debit' ? form.field(`lines.${index}.debit`) : {})}
      type="number"
      inputMode="decimal"
      min="0"
      step="0.01"
      placeholder="0.00"
      aria-label={t(side === 'debit' ? 'newEntry.lineDebit' : 'newEntry.lineCredit', { number: index + 1 })}
      value={line[side] > 0 ? line[side] : ''}
      onChange={(event) => change(index, withLineAmount(line, side, readAmount(event.target.value)))}
    />
  );

  return (
    <div className="acc-lines">
      <div className="acc-lines-head" aria-hidden="true">
        <span>{t('journal.account')}</span>
        <span>{t('newEntry.memo')}</span>
        <span>{t('debit')}</span>
        <span>{t('credit')}</span>
        <span />
      </div>
      {lines.map((line, index) => (
        <div key={index} className="acc-line">
          <div>
            <select
              {...form.field(`lines.${index}.accountId`)}
              aria-label={t('newEntry.lineAccount', { number: index + 1 })}
              value={line.accountId}
              onChange={(event) => change(index, { ...line, accountId: event.target.value })}
            >
              <option value="">{t('newEntry.chooseAccount')}</option>
              <AccountOptions accounts={active} grouped />
            </select>
            <FieldError form={form} name={`lines.${index}.accountId`} />
          </div>
          <input
            type="text"
            aria-label={t('newEntry.lineMemo', { number: index + 1 })}
            placeholder={t('newEntry.memoOptional')}
            value={line.memo}
            onChange={(event) => change(index, { ...line, memo: event.target.value })}
          />
          <div>
            {amountBox(line, index, 'debit')}
            <FieldError form={form} name={`lines.${index}.debit`} />
          </div>
          {amountBox(line, index, 'credit')}
          <button
            type="button"
            className="acc-icon-button"
            aria-label={t('newEntry.removeLine', { number: index + 1 })}
            disabled={lines.length <= 2}
            onClick={() => onChange(lines.filter((_, i) => i !== index))}
          >
            <Trash2 size={15} aria-hidden="true" />
          </button>
        </div>
      ))}
      <div className="acc-lines-foot">
        <button type="button" className="acc-link" onClick={() => onChange([...lines, emptyLine()])}>
          <Plus size={14} aria-hidden="true" />
          {t('newEntry.addLine')}
        </button>
        {offer && (
          <button type="button" className="acc-link" onClick={() => onChange(offer.lines)}>
            <Scale size={14} aria-hidden="true" />
            {t('newEntry.balanceWith', { amount: formatMoney(offer.amount) })}
          </button>
        )}
        <span className="acc-lines-totals">{t('newEntry.totals', { debit: formatMoney(totals.debit), credit: formatMoney(totals.credit) })}</span>
      </div>
      <FieldError form={form} name="lines" />
      <FieldError form={form} name="balance" />
    </div>
  );
}
