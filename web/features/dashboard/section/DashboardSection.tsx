import { Plus } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { useStore } from '../../../core/session/useStore';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { firstName } from '../rules/firstName';
import { greetingKey } from '../rules/greetingKey';
import { ActivityPanel } from './ActivityPanel';
import { AttentionPanel } from './AttentionPanel';
import { dashboardFigures } from './dashboardFigures';
import { DashboardMetrics } from './DashboardMetrics';
import { HealthPanel } from './HealthPanel';
import { RevenueChart, type RevenueRange } from './RevenueChart';
import { useDashboardSnapshot } from './useDashboardSnapshot';
import '../../../styles/dashboard.css';

export interface DashboardSectionProps {
  onNavigate: OnNavigate;
  /** The signed-in account's name; the greeting takes its first word. */
  userName?: string;
}

/** The suite's home: the store's figures, its revenue by day, what needs attention and the latest activity. */
export function DashboardSection({ onNavigate, userName = '' }: DashboardSectionProps) {
  const { t } = useT('dashboard');
  const { currentStore } = useStore();
  const { snapshot, ready, failed, error, retry } = useDashboardSnapshot();
  const [range, setRange] = useState<RevenueRange>('30');
  const figures = useMemo(() => dashboardFigures(snapshot), [snapshot]);
  const greeting = t(greetingKey());
  const name = firstName(userName);

  return (
    <SectionFrame
      as="div"
      className="dash-page"
      heading={{
        eyebrow: t('eyebrow'),
        title: name ? t('greeting.withName', { greeting, name }) : greeting,
        subtitle: t('subtitle', { store: currentStore.name }),
      }}
      actions={
        <>
          <button type="button" className="button button--primary" onClick={() => onNavigate('invoices', { section: 'invoices', action: 'new-invoice' })}>
            <Plus size={16} aria-hidden="true" />
            {t('actions.newInvoice')}
          </button>
          <button type="button" className="button button--secondary" onClick={() => onNavigate('inventory', { section: 'inventory', action: 'add-product' })}>
            {t('actions.addProduct')}
          </button>
        </>
      }
    >
      {failed && (
        <div className="dash-banner" role="alert">
          <div>
            <strong>{t('loadError.title')}</strong> <span>{error}</span>
          </div>
          <button type="button" className="button button--secondary button--sm" onClick={() => void retry()}>
            {t('actions.retry')}
          </button>
        </div>
      )}
      <DashboardMetrics figures={figures} ready={ready} busy={!ready && !failed} />
      <div className="dashboard-grid">
        <RevenueChart data={snapshot.revenue} ready={ready} failed={failed} range={range} onRangeChange={setRange} />
        <AttentionPanel figures={figures} ready={ready} onNavigate={onNavigate} />
        <ActivityPanel rows={snapshot.activity} ready={ready} failed={failed || snapshot.activityFailed === true} onNavigate={onNavigate} />
        <HealthPanel figures={figures} ready={ready} onNavigate={onNavigate} />
      </div>
    </SectionFrame>
  );
}
