import { Pencil, Power } from 'lucide-react';
import { useMemo, useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useForm } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import { SectionDrawerHeader } from '../../../../core/section/SectionDrawerHeader';
import { AccountingError } from '../../api/AccountingError';
import type { AccountInput } from '../../model/LedgerRecords';
import { entriesForAccount } from '../../rules/entryRules';
import { validateAccount } from '../../rules/validateAccount';
import { accountBalances } from '../../statements/accountBalances';
import { reportRange } from '../../statements/reportRange';
import { AccountingErrorText } from '../AccountingErrorText';
import { AccountTypeChip } from '../AccountTypeChip';
import { accountTypeLabel, subtypeLabel } from '../ledgerLabels';
import { AccountFormFields } from './AccountFormFields';
import { accountStartValues } from './accountForm';
import type { AccountDrawerProps } from './AccountDrawer';
import { AccountSummary, type AccountFigures } from './AccountSummary';

type ContentProps = Omit<AccountDrawerProps, 'open'>;

export function AccountDrawerContent({ account, accounts, entries, onClose, onSave, onToggleActive, onOpenEntry }: ContentProps) {
  const { t } = useT('accounting');
  const isNew = account === null;
  const [editing, setEditing] = useState(isNew);
  const [values, setValues] = useState<AccountInput>(() => accountStartValues(account, accounts));
  const [running, setRunning] = useState<'save' | 'toggle' | null>(null);
  const [error, setError] = useState<string | null>(null);
  const form = useForm((checked: AccountInput) => validateAccount(checked, accounts, account?.id ?? null), values);

  const figures = useMemo((): AccountFigures | null => {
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
        {account && figures && !editing && <AccountSummary account={account} figures={figures} onOpenEntry={onOpenEntry} />}
        {editing && (
          <AccountFormFields
            form={form}
            values={values}
            onValues={setValues}
            accounts={accounts}
            account={account}
            typeLocked={typeLocked}
            running={running}
            onSave={() => void save()}
            onCancel={cancel}
          />
        )}
        <AccountingErrorText error={error} />
      </div>
    </>
  );
}
