import { Pencil, Power } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { FieldError } from '../../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../../core/forms/FormErrorSummary';
import { useForm } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import { SectionDrawerHeader } from '../../../../core/section/SectionDrawerHeader';
import { InfoHint } from '../../../../core/ui/InfoHint';
import { AccountingError } from '../../api/AccountingError';
import { ACCOUNT_SUBTYPES, ACCOUNT_TYPES, type AccountInput, type AccountSubtype, type AccountType, type JournalEntry } from '../../model/LedgerRecords';
import { codeRangeHint, nextAccountCode } from '../../rules/accountCodes';
import { entriesForAccount } from '../../rules/entryRules';
import { validateAccount } from '../../rules/validateAccount';
import { accountBalances } from '../../statements/accountBalances';
import { reportRange } from '../../statements/reportRange';
import { formatMoney, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { AccountingErrorText } from '../AccountingErrorText';
import { accountingTerm } from '../accountingTerms';
import { AccountTypeChip } from '../AccountTypeChip';
import { accountLabel, accountTypeLabel, subtypeLabel } from '../ledgerLabels';
import { accountAmountIn, accountStartValues, withAccountSubtype, withAccountType } from './accountForm';
import type { AccountDrawerProps } from './AccountDrawer';

const RECENT_ENTRIES = 10;

type ContentProps = Omit<AccountDrawerProps, 'open'>;

export function AccountDrawerContent({ account, accounts, entries, onClose, onSave, onToggleActive, onOpenEntry }: ContentProps) {
  const { t } = useT('accounting');
  const isNew = account === null;
  const codeId = useId();
  const [editing, setEditing] = useState(isNew);
  const [values, setValues] = useState<AccountInput>(() => accountStartValues(account, accounts));
  const [running, setRunning] = useState<'save' | 'toggle' | null>(null);
  const [error, setError] = useState<string | null>(null);
  const form = useForm((checked: AccountInput) => validateAccount(checked, accounts, account?.id ?? null), values);

  const figures = useMemo(() => {
    if (!account) return null;
    const used = entriesForAccount(account.id, entries);
    const month = reportRange('this-month');
    return {
      used,
      posted: used.filter((entry) => entry.status === 'Posted').length,
      today: accountBalances(accounts, entries, { to: localDateIso(new Date()) }).get(account.id) ?? 0,
      month: accountBalances(accounts, entries, { from: month?.from, to: month?.to }).get(account.id) ?? 0,
    };
  }, [account, accounts, entries]);

  const run = async (action: 'save' | 'toggle', work: () => Promise<void>) => {
    setRunning(action);
    setError(null);
    try {
      await work();
      return true;
    } catch (failure) {
      setError(failure instanceof AccountingError ? failure.message : t('somethingWrong'));
      return false;
    } finally {
      setRunning(null);
    }
  };

  const save = async () => {
    if (!form.check()) return;
    if ((await run('save', () => onSave(values, account))) && !isNew) setEditing(false);
  };
  const cancel = () => {
    form.reset();
    setError(null);
    if (isNew) onClose();
    else setEditing(false);
  };
  const parents = accounts.filter((candidate) => candidate.isActive && candidate.parentId === null && candidate.type === values.type && candidate.id !== account?.id);
  const typeLocked = (figures?.posted ?? 0) > 0;
  const defaultLocked = account !== null && account.isActive && account.isDefault;

  return (
    <>
      <SectionDrawerHeader className="acc-drawer-head" closeClassName="acc-icon-button" closeLabel={t('accountDrawer.close')} onClose={onClose}>
        <div>
          <p className="acc-eyebrow">{account ? t('accountDrawer.accountCode', { code: account.code }) : t('accountDrawer.caption')}</p>
          <h2>{account ? account.name : t('accountDrawer.newTitle')}</h2>
          {account && (
            <div className="acc-drawer-badges">
              <AccountTypeChip type={account.type} text={`${accountTypeLabel(account.type)} · ${subtypeLabel(account.subtype)}`} />
              <span className={account.isActive ? 'acc-badge acc-badge--green' : 'acc-badge acc-badge--slate'}>{t(account.isActive ? 'accounts.active' : 'accounts.inactive')}</span>
            </div>
          )}
        </div>
      </SectionDrawerHeader>
      {account && !editing && (
        <div className="acc-drawer-actions">
          <button type="button" className="button button--secondary button--sm" disabled={running !== null} onClick={() => setEditing(true)}>
            <Pencil size={14} aria-hidden="true" />
            {t('accountDrawer.edit')}
          </button>
          <button
            type="button"
            className={account.isActive ? 'button button--danger button--sm' : 'button button--secondary button--sm'}
            disabled={running !== null || defaultLocked}
            title={defaultLocked ? t('accountDrawer.defaultLocked') : undefined}
            onClick={() => void run('toggle', () => onToggleActive(account))}
          >
            <Power size={14} aria-hidden="true" />
            {running === 'toggle' ? t('saving') : t(account.isActive ? 'accountDrawer.deactivate' : 'accountDrawer.reactivate')}
          </button>
        </div>
      )}
      <div className="acc-drawer-body">
        {account && figures && !editing && (
          <>
            <dl className="acc-figures">
              <div>
                <dt>{t('accountDrawer.balanceToday')}</dt>
                <dd>{formatSignedMoney(figures.today)}</dd>
              </div>
              <div>
                <dt>{t('accountDrawer.thisMonth')}</dt>
                <dd>{formatSignedMoney(figures.month)}</dd>
              </div>
              <div>
                <dt>{t('accountDrawer.postedEntries')}</dt>
                <dd>{figures.posted}</dd>
              </div>
            </dl>
            {account.isActive && figures.today !== 0 && <p className="acc-note">{t('accountDrawer.deactivateHint')}</p>}
            <h3>{t('accountDrawer.recentActivity')}</h3>
            {figures.used.length === 0 ? (
              <p className="acc-muted">{t('accountDrawer.noActivity')}</p>
            ) : (
              <ul className="acc-activity">
                {figures.used.slice(0, RECENT_ENTRIES).map((entry: JournalEntry) => {
                  const amount = accountAmountIn(entry, account);
                  return (
                    <li key={entry.id}>
                      <button type="button" onClick={() => onOpenEntry(entry)}>
                        <span>
                          {entry.description}
                          <small>
                            {entry.number} · {formatShortDate(entry.date)}
                            {entry.status === 'Draft' && ` · ${t('status.draft')}`}
                          </small>
                        </span>
                        <b className={amount < 0 ? 'acc-negative' : undefined}>
                          {amount < 0 ? '−' : '+'}
                          {formatMoney(Math.abs(amount))}
                        </b>
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
          </>
        )}
        {editing && (
          <div className="acc-account-form">
            <div className="acc-field">
              <span>
                <label htmlFor={codeId}>{t('accountDrawer.code')}</label>
                <InfoHint label={t('accountDrawer.accountCodeHint')} text={accountingTerm('accountCode')} />
              </span>
              <input
                {...form.field('code')}
                id={codeId}
                type="text"
                inputMode="numeric"
                placeholder={nextAccountCode(values.type, values.subtype, [])}
                value={values.code}
                onChange={(event) => setValues({ ...values, code: event.target.value })}
              />
              <FieldError form={form} name="code" />
              <small>{codeRangeHint(values.type, values.subtype)}</small>
            </div>
            <label className="acc-field">
              <span>{t('accountDrawer.name')}</span>
              <input {...form.field('name')} id="acc-account-name" type="text" placeholder={t('accountDrawer.namePlaceholder')} value={values.name} onChange={(event) => setValues({ ...values, name: event.target.value })} />
              <FieldError form={form} name="name" />
            </label>
            <label className="acc-field">
              <span>{t('accountDrawer.type')}</span>
              <select value={values.type} disabled={typeLocked} onChange={(event) => setValues(withAccountType(values, event.target.value as AccountType, accounts, isNew))}>
                {ACCOUNT_TYPES.map((type) => (
                  <option key={type} value={type}>
                    {accountTypeLabel(type)}
                  </option>
                ))}
              </select>
              {typeLocked && <small>{t('accountDrawer.typeLocked')}</small>}
            </label>
            <label className="acc-field">
              <span>{t('accountDrawer.subtype')}</span>
              <select value={values.subtype} onChange={(event) => setValues(withAccountSubtype(values, event.target.value as AccountSubtype, accounts, isNew))}>
                {ACCOUNT_SUBTYPES[values.type].map((subtype) => (
                  <option key={subtype} value={subtype}>
                    {subtypeLabel(subtype)}
                  </option>
                ))}
              </select>
            </label>
            <label className="acc-field">
              <span>{t('accountDrawer.parent')}</span>
              <select value={values.parentId ?? ''} onChange={(event) => setValues({ ...values, parentId: event.target.value || null })}>
                <option value="">{t('accountDrawer.noParent')}</option>
                {parents.map((parent) => (
                  <option key={parent.id} value={parent.id}>
                    {accountLabel(parent)}
                  </option>
                ))}
              </select>
              <small>{t('accountDrawer.parentHint')}</small>
            </label>
            <FormErrorSummary form={form} />
            <div className="acc-form-actions">
              <button type="button" className="button button--primary" disabled={running !== null} onClick={() => void save()}>
                {running === 'save' ? t('saving') : isNew ? t('accountDrawer.create') : t('saveChanges')}
              </button>
              <button type="button" className="button button--secondary" onClick={cancel}>
                {t('cancel')}
              </button>
            </div>
          </div>
        )}
        <AccountingErrorText error={error} />
      </div>
    </>
  );
}
