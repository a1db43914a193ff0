import { useId } from 'react';
import { FieldError } from '../../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../../core/forms/FormErrorSummary';
import type { FormState } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import { InfoHint } from '../../../../core/ui/InfoHint';
import { ACCOUNT_SUBTYPES, ACCOUNT_TYPES, type AccountInput, type AccountSubtype, type AccountType, type LedgerAccount } from '../../model/LedgerRecords';
import { codeRangeHint, nextAccountCode } from '../../rules/accountCodes';
import { accountingTerm } from '../accountingTerms';
import { accountLabel, accountTypeLabel, subtypeLabel } from '../ledgerLabels';
import { withAccountSubtype, withAccountType } from './accountForm';

interface Props {
  form: FormState<AccountInput>;
  values: AccountInput;
  onValues: (values: AccountInput) => void;
  accounts: readonly LedgerAccount[];
  /** Null for a new account. */
  account: LedgerAccount | null;
  /** An account with posted entries keeps its type. */
  typeLocked: boolean;
  running: 'save' | 'toggle' | null;
  onSave: () => void;
  onCancel: () => void;
}

/** A new or edited account's code, name, type, subtype and parent, with its save and cancel buttons. */
export function AccountFormFields({ form, values, onValues, accounts, account, typeLocked, running, onSave, onCancel }: Props) {
  const { t } = useT('accounting');
  const codeId = useId();
  const isNew = account === null;
  const parents = accounts.filter((candidate) => candidate.isActive && candidate.parentId === null && candidate.type === values.type && candidate.id !== account?.id);
  return (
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
          onChange={(event) => onValues({ ...values, code: event.target.value })}
        />
        <FieldError form={form} name="code" />
        <small>{codeRangeHint(values.type, values.subtype)}</small>
      </div>
      <label className="acc-field">
        <span>{t('accountDrawer.name')}</span>
        <input {...form.field('name')} id="acc-account-name" type="text" placeholder={t('accountDrawer.namePlaceholder')} value={values.name} onChange={(event) => onValues({ ...values, name: event.target.value })} />
        <FieldError form={form} name="name" />
      </label>
      <label className="acc-field">
        <span>{t('accountDrawer.type')}</span>
        <select value={values.type} disabled={typeLocked} onChange={(event) => onValues(withAccountType(values, event.target.value as AccountType, accounts, isNew))}>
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
        <select value={values.subtype} onChange={(event) => onValues(withAccountSubtype(values, event.target.value as AccountSubtype, accounts, isNew))}>
          {ACCOUNT_SUBTYPES[values.type].map((subtype) => (
            <option key={subtype} value={subtype}>
              {subtypeLabel(subtype)}
            </option>
          ))}
        </select>
      </label>
      <label className="acc-field">
        <span>{t('accountDrawer.parent')}</span>
        <select value={values.parentId ?? ''} onChange={(event) => onValues({ ...values, parentId: event.target.value || null })}>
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
        <button type="button" className="button button--primary" disabled={running !== null} onClick={onSave}>
          {running === 'save' ? t('saving') : isNew ? t('accountDrawer.create') : t('saveChanges')}
        </button>
        <button type="button" className="button button--secondary" onClick={onCancel}>
          {t('cancel')}
        </button>
      </div>
    </div>
  );
}
