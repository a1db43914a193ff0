import { useT } from '../../../../core/i18n/useT';
import { InfoHint } from '../../../../core/ui/InfoHint';
import type { JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { entryTotals } from '../../rules/entryRules';
import { formatMoney } from '../accountingFormats';
import { accountingTerm } from '../accountingTerms';
import { accountLabel } from '../ledgerLabels';

interface Props {
  lines: JournalEntry['lines'];
  accounts: readonly LedgerAccount[];
}

/** An entry's lines, debits and credits apart, with their totals and whether they balance. */
export function EntryLinesTable({ lines, accounts }: Props) {
  const { t } = useT('accounting');
  const totals = entryTotals(lines);
  const byId = (id: string) => accounts.find((account) => account.id === id);
  return (
    <table className="acc-entry-lines">
      <thead>
        <tr>
          <th>{t('entryDrawer.account')}</th>
          <th className="acc-amount" aria-label={t('debitAndCredit')}>
            {t('debit')}
            <InfoHint label={t('debitAndCredit')} text={accountingTerm('debit')} />
          </th>
          <th className="acc-amount">{t('credit')}</th>
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => (
          <tr key={line.id}>
            <td className={line.credit > 0 ? 'acc-credit-line' : undefined}>
              {accountLabel(byId(line.accountId))}
              {line.memo && <small>{line.memo}</small>}
            </td>
            <td className="acc-amount">{line.debit > 0 ? formatMoney(line.debit) : ''}</td>
            <td className="acc-amount">{line.credit > 0 ? formatMoney(line.credit) : ''}</td>
          </tr>
        ))}
      </tbody>
      <tfoot>
        <tr>
          <td>{totals.difference === 0 ? t('entryDrawer.balanced') : t('entryDrawer.outOfBalance', { amount: formatMoney(Math.abs(totals.difference)) })}</td>
          <td className="acc-amount">{formatMoney(totals.debit)}</td>
          <td className="acc-amount">{formatMoney(totals.credit)}</td>
        </tr>
      </tfoot>
    </table>
  );
}
