import { useT } from '../../../core/i18n/useT';
import type { Recommendation, RecommendationAction } from '../insights/Recommendation';
import { priorityLabel } from '../insights/statisticsLabels';
import { StatisticsPanel } from './StatisticsPanel';

const ACTION_KEYS: Readonly<Record<RecommendationAction['kind'], string>> = {
  product: 'recommendations.openProduct',
  category: 'recommendations.showCategory',
  customers: 'recommendations.openCustomers',
};

interface RecommendationsPanelProps {
  recommendations: Recommendation[];
  scope: string;
  period: string;
  onAct: (action: RecommendationAction) => void;
}

export function RecommendationsPanel({ recommendations, scope, period, onAct }: RecommendationsPanelProps) {
  const { t } = useT('statistics');
  return (
    <StatisticsPanel className="stats-recommendations" title={t('recommendations.title')} description={t('recommendations.description')}>
      <div className="stats-explainer">
        <strong>{t('recommendations.whatThisShows')}</strong>
        <p>{t('recommendations.explanation', { scope, period: period.toLowerCase() })}</p>
      </div>
      {recommendations.length === 0 ? (
        <p className="stats-empty">{t('recommendations.empty')}</p>
      ) : (
        <ul className="stats-recommendation-list">
          {recommendations.map((found) => (
            <li key={found.id}>
              <button type="button" className="stats-recommendation" title={found.title} onClick={() => onAct(found.action)}>
                <span className={`stats-priority stats-priority--${found.priority.toLowerCase()}`}>{priorityLabel(found.priority)}</span>
                <span className="stats-recommendation-text">
                  <strong>{found.title}</strong>
                  <small>{found.description}</small>
                  <small className="stats-recommendation-impact">{found.impact}</small>
                </span>
                <span className="stats-link">{t(ACTION_KEYS[found.action.kind])}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </StatisticsPanel>
  );
}
