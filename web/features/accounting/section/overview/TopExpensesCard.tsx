import { useT } from '../../../../core/i18n/useT';
import { formatMoney } from '../accountingFormats';
import type { topExpenses } from './overviewView';

interface Props {
  expenses: ReturnType<typeof topExpenses>;
  /** The chosen range, as it reads inside a sentence. */
  rangeText: string;
  loading: boolean;
}

/** Where the money went: the largest expense accounts of the range, each with its bar. */
export function TopExpensesCard({ expenses, rangeText, loading }: Props) {
  const { t } = useT('accounting');
  return (
    <section className="panel acc-card">
      <header>
        <div>
          <h3>{t('overview.moneyWent')}</h3>
          <p>{t('overview.topExpenses', { range: rangeText })}</p>
        </div>
      </header>
      {loading ? (
        <p className="acc-muted">{t('loading')}</p>
      ) : expenses.length === 0 ? (
        <p className="acc-muted">{t('overview.noExpenses')}</p>
      ) : (
        <ul className="acc-expenses">
          {expenses.map(({ line, width }) => (
            <li key={line.account.id}>
              <span>{line.account.name}</span>
              <b>{formatMoney(line.amount)}</b>
              <i style={{ width: `${width}%` }} aria-hidden="true" />
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
