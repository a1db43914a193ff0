import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { useStore } from '../../../core/session/useStore';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { buildKpiCards } from '../insights/buildKpiCards';
import { buildRecommendations } from '../insights/buildRecommendations';
import { categoryMix } from '../insights/categoryMix';
import type { RecommendationAction } from '../insights/Recommendation';
import { periodLabel } from '../insights/statisticsLabels';
import { DEFAULT_STATISTICS_PERIOD, type StatisticsPeriod } from '../model/statisticsPeriods';
import { CategoryPanel } from './CategoryPanel';
import type { ReportFormat } from './ExportMenu';
import { KpiCards } from './KpiCards';
import { MarketsPanel } from './MarketsPanel';
import { RecommendationsPanel } from './RecommendationsPanel';
import { ReportPreviewDialog } from './ReportPreviewDialog';
import { RiskPanel } from './RiskPanel';
import { StatisticsHeader } from './StatisticsHeader';
import { statisticsReportOf, type ReportScope } from './statisticsReportOf';
import { useReportDownload } from './useReportDownload';
import { useStatisticsOverview } from './useStatisticsOverview';
import '../../../styles/statistics.css';

/** The store's sales, markets, categories and stock risk over a period, with the report's export. */
export function StatisticsSection({ onNavigate }: { onNavigate: OnNavigate }) {
  const { t, language } = useT('statistics');
  const { currentStore } = useStore();
  const [period, setPeriod] = useState<StatisticsPeriod>(DEFAULT_STATISTICS_PERIOD);
  const [categoryId, setCategoryId] = useState<string | null>(null);
  const [menu, setMenu] = useState<ReportScope | null>(null);
  const [preview, setPreview] = useState<{ scope: ReportScope; format: ReportFormat } | null>(null);
  const data = useStatisticsOverview(period, categoryId);
  const { overview, categories } = data;
  const { show, toast } = useShellToast();
  const download = useReportDownload(show);

  // A category deleted elsewhere leaves the filter.
  useEffect(() => {
    if (categoryId && categories.length > 0 && !categories.some((category) => category.id === categoryId)) setCategoryId(null);
  }, [categories, categoryId]);

  const derived = useMemo(
    () => ({
      cards: overview ? buildKpiCards(overview) : [],
      mix: overview ? categoryMix(overview) : [],
      recommendations: overview ? buildRecommendations(overview) : [],
    }),
    // The texts follow the language.
    [overview, language],
  );
  const categoryName = categories.find((category) => category.id === categoryId)?.name ?? null;
  const choosable = useMemo(() => new Set(categories.map((category) => category.id)), [categories]);
  const reportOf = (scope: ReportScope) => statisticsReportOf(scope, { overview, period, categoryName, ...derived });

  const openProduct = (sku: string) => onNavigate('inventory', { section: 'inventory', action: 'show-product', sku });
  const act = (action: RecommendationAction) => {
    if (action.kind === 'product') openProduct(action.sku);
    else if (action.kind === 'customers') onNavigate('customers');
    else setCategoryId(action.categoryId);
  };
  const toggleMenu = (scope: ReportScope) => (open: boolean) => setMenu(open ? scope : null);
  const exportAs = (scope: ReportScope) => (format: ReportFormat) => {
    setMenu(null);
    setPreview({ scope, format });
  };

  return (
    <SectionFrame
      as="div"
      className="stats-page"
      heading={{ eyebrow: t('eyebrow'), title: t('title'), subtitle: t('subtitle') }}
      actions={
        <StatisticsHeader
          period={period}
          onPeriod={setPeriod}
          categoryId={categoryId}
          categories={categories}
          onCategory={setCategoryId}
          updating={data.updating}
          canExport={overview !== null}
          menuOpen={menu === 'report'}
          onMenu={toggleMenu('report')}
          onExport={exportAs('report')}
        />
      }
    >
      {data.status === 'error' && (
        <div className="stats-alert" role="alert">
          <span>{data.error}</span>
          <button type="button" className="button button--secondary" onClick={() => void data.refresh()}>
            {t('tryAgain')}
          </button>
        </div>
      )}
      {!overview && data.status === 'loading' && <p className="stats-loading">{t('loading')}</p>}
      {overview && (
        <div className={`stats-body${data.updating ? ' is-updating' : ''}`} aria-busy={data.updating}>
          <KpiCards cards={derived.cards} />
          <div className="stats-grid">
            <MarketsPanel overview={overview} homeState={currentStore.state ?? ''} />
            <CategoryPanel
              mix={derived.mix}
              chosen={categoryId}
              chosenName={categoryName}
              choosable={choosable}
              onToggle={(id) => setCategoryId((current) => (current === id ? null : id))}
              menuOpen={menu === 'category'}
              onMenu={toggleMenu('category')}
              onExport={exportAs('category')}
            />
            <RiskPanel
              overview={overview}
              onOpenProduct={openProduct}
              onViewInInventory={(skus) => onNavigate('inventory', { section: 'inventory', action: 'filter-attention', skus })}
            />
            <RecommendationsPanel
              recommendations={derived.recommendations}
              scope={categoryName ? categoryName.toLowerCase() : t('allCategoriesLower')}
              period={periodLabel(period)}
              onAct={act}
            />
          </div>
        </div>
      )}
      {preview && (
        <ReportPreviewDialog
          report={reportOf(preview.scope)}
          format={preview.format}
          onClose={() => setPreview(null)}
          onDownload={() => download(reportOf(preview.scope), preview.format)}
        />
      )}
      {toast}
    </SectionFrame>
  );
}
