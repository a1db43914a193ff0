import { useT } from '../../../../core/i18n/useT';
import type { TrendMonth } from '../../statements/statementRecords';
import { formatCompactMoney, formatSignedMoney } from '../accountingFormats';
import { trendScale } from './overviewView';

export function IncomeExpenseChart({ months }: { months: readonly TrendMonth[] }) {
  const { t } = useT('accounting');
  const scale = trendScale(months);
  return (
    <div className="acc-trend" role="img" aria-label={t('overview.chartLabel')}>
      {months.map((month) => (
        <div key={month.key} className="acc-trend-month" title={t('overview.monthNet', { month: month.label, amount: formatSignedMoney(month.net) })}>
          <div className="acc-trend-bars">
            <span className="acc-trend-income" style={{ height: `${(month.income / scale) * 100}%` }}>
              <em>{formatCompactMoney(month.income)}</em>
            </span>
            <span className="acc-trend-expense" style={{ height: `${(month.expense / scale) * 100}%` }} />
          </div>
          <small>{month.label}</small>
          <small className={month.net < 0 ? 'acc-negative' : undefined}>{formatSignedMoney(Math.round(month.net))}</small>
        </div>
      ))}
    </div>
  );
}
