import { Mail, Pencil, Phone } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import { RepresentativeError } from '../api/RepresentativeError';
import type { Representative } from '../model/Representative';
import type { RepActivity, RepSale } from '../model/RepActivity';
import { repPerformance } from '../model/repPerformance';
import { repPeriodLabel, type RepPeriod } from '../model/repPeriods';
import { repRoleLabel } from '../model/repRoleLabel';
import { repTrend } from '../model/repTrend';
import { RepRecentInvoices } from './RepRecentInvoices';
import { RepresentativeAvatar } from './RepresentativeAvatar';
import { RepresentativeStatusBadge } from './RepresentativeStatusBadge';
import { RepTargetCard } from './RepTargetCard';
import { RepTrendChart } from './RepTrendChart';
import { repUsd } from './repMoney';

interface Props {
  representative: Representative | null;
  activity: RepActivity;
  period: RepPeriod;
  onClose: () => void;
  onOpenInvoice?: (sale: RepSale) => void;
  onViewAllInvoices?: (representative: Representative) => void;
  onEdit: (representative: Representative) => void;
  onToggleStatus: (representative: Representative) => Promise<unknown>;
  onDelete: (representative: Representative) => Promise<unknown>;
}

const newestFirst = (a: RepSale, b: RepSale) => (a.invoiceDate < b.invoiceDate ? 1 : a.invoiceDate > b.invoiceDate ? -1 : 0);

export function RepresentativeDrawer({ representative: r, activity, period, onClose, onOpenInvoice, onViewAllInvoices, onEdit, onToggleStatus, onDelete }: Props) {
  const { t } = useT('representatives');
  const [confirming, setConfirming] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const open = r !== null;

  useEffect(() => {
    setConfirming(false);
    setError(null);
  }, [r?.id]);

  const figures = useMemo(() => {
    if (!r) return null;
    return {
      metrics: repPerformance(r, activity, period),
      trend: repTrend(r.id, activity),
      sales: activity.sales.filter((sale) => sale.representativeId === r.id).sort(newestFirst),
    };
  }, [r, activity, period]);

  const run = async (action: () => Promise<unknown>) => {
    setBusy(true);
    setError(null);
    try {
      await action();
    } catch (failure) {
      setError(failure instanceof RepresentativeError ? failure.message : t('drawer.genericError'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <SectionDrawer open={open} onClose={onClose} className="rep-drawer" backdropClassName="rep-drawer-backdrop" label={r ? r.name : t('drawer.aria')}>
      {r && figures && (
        <>
          <SectionDrawerHeader className="rep-drawer-header" closeClassName="rep-icon-button" closeLabel={t('drawer.close')} onClose={onClose}>
            <RepresentativeAvatar name={r.name} size="lg" />
            <div className="rep-drawer-title">
              <p className="eyebrow">{repRoleLabel(r.role)}</p>
              <h2>{r.name}</h2>
              <RepresentativeStatusBadge status={r.status} />
            </div>
          </SectionDrawerHeader>
          <div className="rep-drawer-actions">
            {r.email && (
              <a className="rep-soft-button" href={`mailto:${r.email}`}>
                <Mail size={15} aria-hidden="true" />
                {t('drawer.email')}
              </a>
            )}
            {r.phone && (
              <a className="rep-soft-button" href={`tel:${r.phone.replace(/[^\d+]/g, '')}`}>
                <Phone size={15} aria-hidden="true" />
                {t('drawer.call')}
              </a>
            )}
            <button type="button" className="rep-soft-button" onClick={() => onEdit(r)}>
              <Pencil size={15} aria-hidden="true" />
              {t('drawer.edit')}
            </button>
          </div>
          <div className="rep-drawer-body">
            <h3>{t('drawer.performance', { period: repPeriodLabel(period) })}</h3>
            <div className="rep-stat-grid">
              <div>
                <span>{t('drawer.netSales')}</span>
                <strong>{repUsd(figures.metrics.sales)}</strong>
                {figures.metrics.returned > 0 && (
                  <small className="rep-stat-note">{t('drawer.soldMinusReturned', { sold: repUsd(figures.metrics.sales + figures.metrics.returned), returned: repUsd(figures.metrics.returned) })}</small>
                )}
              </div>
              <div>
                <span>{t('drawer.collected')}</span>
                <strong>{repUsd(figures.metrics.collected)}</strong>
              </div>
              <div>
                <span>{t('drawer.outstanding')}</span>
                <strong className={figures.metrics.outstanding > 0 ? 'rep-warn' : undefined}>{repUsd(figures.metrics.outstanding)}</strong>
              </div>
              <div>
                <span>{t('drawer.avgTicket')}</span>
                <strong>{repUsd(figures.metrics.averageTicket)}</strong>
              </div>
            </div>
            <RepTargetCard metrics={figures.metrics} />
            <h3>{t('drawer.trend')}</h3>
            <RepTrendChart trend={figures.trend} />
            <RepRecentInvoices representative={r} sales={figures.sales} onOpenInvoice={onOpenInvoice} onViewAllInvoices={onViewAllInvoices} />
            {r.notes && (
              <>
                <h3>{t('drawer.notes')}</h3>
                <p className="rep-notes">{r.notes}</p>
              </>
            )}
            <h3>{t('drawer.manage')}</h3>
            {confirming ? (
              <div className="rep-confirm" role="alert">
                <p>
                  {t('drawer.deleteConfirm', { name: r.name })} {figures.sales.length > 0 ? t('drawer.deleteKeepsInvoices', { count: figures.sales.length }) : t('drawer.cantUndo')}
                </p>
                <button type="button" className="rep-danger-link" disabled={busy} onClick={() => void run(() => onDelete(r))}>
                  {busy ? t('drawer.deleting') : t('drawer.delete')}
                </button>
                <button type="button" className="rep-link-button" disabled={busy} onClick={() => setConfirming(false)}>
                  {t('drawer.keep')}
                </button>
              </div>
            ) : (
              <div className="rep-manage">
                <button type="button" className="rep-soft-button" disabled={busy} onClick={() => void run(() => onToggleStatus(r))}>
                  {r.status === 'Active' ? t('drawer.deactivate') : t('drawer.reactivate')}
                </button>
                <button type="button" className="rep-danger-link" disabled={busy} onClick={() => setConfirming(true)}>
                  {t('drawer.deleteRep')}
                </button>
              </div>
            )}
            <p className="rep-manage-hint">{t('drawer.deactivatedHint')}</p>
            {error && (
              <p className="rep-form-error" role="alert">
                {error}
              </p>
            )}
          </div>
        </>
      )}
    </SectionDrawer>
  );
}
