import { FieldError } from '../../../../core/forms/FieldError';
import type { FormState } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import type { LedgerAccount } from '../../model/LedgerRecords';
import { isMoneyAccount, simpleCategoryAccounts, simpleEntryLines, simpleKindText, SIMPLE_ENTRY_KINDS, type SimpleEntry } from '../../rules/simpleEntries';
import { formatMoney } from '../accountingFormats';
import { AccountOptions } from '../AccountOptions';
import { accountLabel } from '../ledgerLabels';
import { readAmount } from './entryForm';

export interface SimpleEntryFieldsProps<V> {
  simple: SimpleEntry;
  accounts: readonly LedgerAccount[];
  form: FormState<V>;
  onChange: (simple: SimpleEntry) => void;
}

const CATEGORY_LABEL = { 'money-out': 'newEntry.whatFor', 'money-in': 'newEntry.cameFrom', transfer: 'newEntry.toAccount' } as const;
const MONEY_LABEL = { 'money-out': 'newEntry.paidFrom', 'money-in': 'newEntry.depositedTo', transfer: 'newEntry.fromAccount' } as const;

export function SimpleEntryFields<V>({ simple, accounts, form, onChange }: SimpleEntryFieldsProps<V>) {
  const { t } = useT('accounting');
  const set = (change: Partial<SimpleEntry>) => onChange({ ...simple, ...change });
  const moneyAccounts = accounts.filter((account) => account.isActive && isMoneyAccount(account)).sort((a, b) => a.code.localeCompare(b.code));
  const transfer = simple.kind === 'transfer';
  const categories = simpleCategoryAccounts(simple.kind, accounts).filter((account) => !transfer || account.id !== simple.moneyAccountId);
  const byId = (id: string) => accounts.find((account) => account.id === id);

  const moneySelect = (
    <label className="acc-field">
      <span>{t(MONEY_LABEL[simple.kind])}</span>
      <select {...form.field('moneyAccountId')} value={simple.moneyAccountId} onChange={(event) => set({ moneyAccountId: event.target.value })}>
        <option value="">{t('newEntry.choose')}</option>
        <AccountOptions accounts={moneyAccounts} />
      </select>
      <FieldError form={form} name="moneyAccountId" />
    </label>
  );
  const categorySelect = (
    <label className="acc-field">
      <span>{t(CATEGORY_LABEL[simple.kind])}</span>
      <select {...form.field('categoryId')} value={simple.categoryId} onChange={(event) => set({ categoryId: event.target.value })}>
        <option value="">{t('newEntry.choose')}</option>
        <AccountOptions accounts={categories} grouped={!transfer} />
      </select>
      <FieldError form={form} name="categoryId" />
    </label>
  );
  const [debitLine, creditLine] = simpleEntryLines(simple);
  const recorded = simple.amount > 0 && simple.categoryId !== '' && simple.moneyAccountId !== '';

  return (
    <>
      <fieldset className="acc-kinds" role="radiogroup" aria-label={t('newEntry.whatHappened')}>
        <legend>{t('newEntry.whatHappened')}</legend>
        {SIMPLE_ENTRY_KINDS.map((kind) => (
          <label key={kind} className={simple.kind === kind ? 'acc-kind acc-kind--chosen' : 'acc-kind'}>
            <input type="radio" name="acc-kind" value={kind} checked={simple.kind === kind} onChange={() => set({ kind, categoryId: '' })} />
            <strong>{simpleKindText(kind, 'label')}</strong>
            <small>{simpleKindText(kind, 'hint')}</small>
          </label>
        ))}
      </fieldset>
      <label className="acc-field">
        <span>{t('newEntry.amount')}</span>
        <input
          {...form.field('amount')}
          type="number"
          inputMode="decimal"
          min="0"
          step="0.01"
          placeholder="0.00"
          value={simple.amount > 0 ? simple.amount : ''}
          onChange={(event) => set({ amount: readAmount(event.target.value) })}
        />
        <FieldError form={form} name="amount" />
      </label>
      <div className="acc-field-pair">
        {transfer ? moneySelect : categorySelect}
        {transfer ? categorySelect : moneySelect}
      </div>
      {moneyAccounts.length === 0 && <p className="acc-warning">{t('newEntry.noMoneyAccounts')}</p>}
      <label className="acc-field">
        <span>{t('newEntry.memoOptional')}</span>
        <input type="text" placeholder={t('newEntry.memoPlaceholder')} value={simple.memo} onChange={(event) => set({ memo: event.target.value })} />
      </label>
      {recorded && (
        <p className="acc-recorded" aria-label={t('newEntry.howRecorded')}>
          {t('newEntry.recordedAs')} <b>{t('newEntry.debitLower')}</b> {accountLabel(byId(debitLine.accountId))} · <b>{t('newEntry.creditLower')}</b> {accountLabel(byId(creditLine.accountId))} ·{' '}
          {formatMoney(simple.amount)}
        </p>
      )}
    </>
  );
}
