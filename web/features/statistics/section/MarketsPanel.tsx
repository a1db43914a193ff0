import { useT } from '../../../core/i18n/useT';
import { compactMoneyFormat, moneyFormat } from '../insights/moneyFormat';
import { MarketsMap } from '../map/MarketsMap';
import type { StatisticsOverview } from '../model/StatisticsOverview';
import { StatisticsPanel } from './StatisticsPanel';

/** Markets in the ranking beside the map. */
const RANKED_MARKETS = 8;

export function MarketsPanel({ overview, homeState }: { overview: StatisticsOverview; homeState: string }) {
  const { t } = useT('statistics');
  const ranked = overview.markets.slice(0, RANKED_MARKETS);
  return (
    <StatisticsPanel className="stats-markets" title={t('markets.title')} description={t('markets.description')}>
      <div className="stats-markets-body">
        <MarketsMap markets={overview.markets} homeState={homeState} />
        <div className="stats-ranking">
          <h3>{t('markets.highestSales')}</h3>
          {ranked.length === 0 ? (
            <p className="stats-empty">{t('markets.empty')}</p>
          ) : (
            <ol>
              {ranked.map((market, index) => (
                <li key={`${market.city}|${market.state ?? ''}`}>
                  <span className="stats-rank">{index + 1}</span>
                  <span className="stats-ranking-place">
                    <strong>{market.state ? `${market.city}, ${market.state}` : market.city}</strong>
                    <small>
                      {t('markets.customers', { count: market.customers })} · {t('markets.invoices', { count: market.transactions })}
                    </small>
                  </span>
                  <span className="stats-ranking-amount">{compactMoneyFormat(market.revenue)}</span>
                </li>
              ))}
            </ol>
          )}
          {overview.unassignedMarketTransactions > 0 && (
            <p className="stats-unassigned">
              {t('markets.unassigned', { amount: moneyFormat(overview.unassignedMarketRevenue), count: overview.unassignedMarketTransactions })}
            </p>
          )}
        </div>
      </div>
    </StatisticsPanel>
  );
}
