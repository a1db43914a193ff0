import { useT } from '../../../core/i18n/useT';
import { attentionCoversAll, attentionSkuList, needingAttention } from '../insights/attentionList';
import { riskStatusDetail, riskStatusLabel } from '../insights/statisticsLabels';
import type { StatisticsOverview, StockRiskStatus } from '../model/StatisticsOverview';
import { StatisticsPanel } from './StatisticsPanel';

const badgeClassOf = (status: StockRiskStatus) => `risk-badge risk-badge--${status.toLowerCase().replace(/ /g, '-')}`;

interface RiskPanelProps {
  overview: StatisticsOverview;
  onOpenProduct: (sku: string) => void;
  onViewInInventory: (skus: string[]) => void;
}

export function RiskPanel({ overview, onOpenProduct, onViewInInventory }: RiskPanelProps) {
  const { t } = useT('statistics');
  const { items, totalProducts } = overview.inventory;
  const skus = attentionSkuList(overview);
  const total = needingAttention(overview);
  return (
    <StatisticsPanel
      className="stats-risk"
      title={t('risk.title')}
      description={t('risk.description')}
      actions={
        <button type="button" className="button button--secondary" disabled={skus.length === 0} onClick={() => onViewInInventory(skus)}>
          {attentionCoversAll(overview) ? t('risk.viewAll') : t('risk.viewThese')}
        </button>
      }
    >
      <div className="stats-explainer">
        <strong>{t('risk.summary')}</strong>
        <p>{t('risk.summaryText', { count: total, total: totalProducts })}</p>
      </div>
      {items.length === 0 ? (
        <p className="stats-empty">{t('risk.empty')}</p>
      ) : (
        <ul className="stats-risk-list">
          {items.map((item) => (
            <li key={item.productId}>
              <button type="button" className="stats-risk-item" onClick={() => onOpenProduct(item.sku)}>
                <span className="stats-risk-text">
                  <strong title={item.name}>{item.name}</strong>
                  <small>
                    {t('risk.units', { count: item.quantity })} · {riskStatusDetail(item.status)}
                  </small>
                </span>
                <span className={badgeClassOf(item.status)}>{riskStatusLabel(item.status)}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {items.length < total && <p className="stats-note">{t('risk.showing', { shown: items.length, total })}</p>}
    </StatisticsPanel>
  );
}
