import { CalendarCheck, CircleCheck, FileText, TriangleAlert } from 'lucide-react';
import { useT } from '../../../../core/i18n/useT';
import { InfoHint } from '../../../../core/ui/InfoHint';
import type { FiscalPeriod } from '../../model/LedgerRecords';
import type { accountingOverview } from '../../statements/overviewFigures';
import { formatMonthYear, formatSignedMoney } from '../accountingFormats';
import { accountingTerm } from '../accountingTerms';
import type { AccountingData } from '../useAccountingData';
import { keyBalanceAccounts } from './overviewView';

interface Props {
  data: AccountingData;
  figures: ReturnType<typeof accountingOverview>;
  balances: ReadonlyMap<string, number>;
  loading: boolean;
  onShowDrafts: () => void;
  onShowPeriods: () => void;
}

/** What needs doing (drafts, months to close, cash below zero) and the key accounts' balances today. */
export function AttentionCard({ data, figures, balances, loading, onShowDrafts, onShowPeriods }: Props) {
  const { t } = useT('accounting');
  const attention = figures.drafts > 0 || figures.toClose.length > 0 || figures.cash < 0;
  return (
    <section className="panel acc-card">
      <header>
        <h3>{t('overview.needsAttention')}</h3>
      </header>
      <ul className="acc-attention">
        {figures.drafts > 0 && (
          <li>
            <button type="button" onClick={onShowDrafts}>
              <FileText size={16} aria-hidden="true" />
              <span>
                <strong>{t('overview.drafts', { count: figures.drafts })}</strong>
                <small>{t('overview.draftsDetail')}</small>
              </span>
            </button>
          </li>
        )}
        {figures.toClose.map((period: FiscalPeriod) => (
          <li key={period.id}>
            <button type="button" onClick={onShowPeriods}>
              <CalendarCheck size={16} aria-hidden="true" />
              <span>
                <strong>{t('overview.closeMonth', { month: formatMonthYear(period.start) })}</strong>
                <small>{t('overview.closeMonthDetail')}</small>
              </span>
            </button>
          </li>
        ))}
        {figures.cash < 0 && (
          <li className="acc-attention-static">
            <TriangleAlert size={16} aria-hidden="true" />
            <span>
              <strong>{t('overview.cashNegative')}</strong>
              <small>{t('overview.cashNegativeDetail')}</small>
            </span>
          </li>
        )}
        {!loading && !attention && (
          <li className="acc-attention-static">
            <CircleCheck size={16} aria-hidden="true" />
            <span>
              <strong>{t('overview.caughtUp')}</strong>
              <small>{t('overview.caughtUpDetail')}</small>
            </span>
          </li>
        )}
      </ul>
      <h3 className="acc-subheading">{t('overview.balancesToday')}</h3>
      <ul className="acc-balances">
        {keyBalanceAccounts(data.accounts).map((account) => (
          <li key={account.id}>
            <span>
              {account.name}
              {account.subtype === 'accounts_receivable' && <InfoHint label={account.name} text={accountingTerm('receivable')} />}
              {account.subtype === 'accounts_payable' && <InfoHint label={account.name} text={accountingTerm('payable')} />}
            </span>
            <b>{formatSignedMoney(balances.get(account.id) ?? 0)}</b>
          </li>
        ))}
      </ul>
    </section>
  );
}
