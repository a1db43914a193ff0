import { Eye, FileDown, MoreHorizontal, Package, Search } from 'lucide-react';
import { useMemo, useState } from 'react';
import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import type { Store } from '../../../core/session/Store';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { InfoHint } from '../../../core/ui/InfoHint';
import { RowMenu } from '../../../core/section/RowMenu';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import { useRowMenu } from '../../../core/section/useRowMenu';
import { formatAuditDate } from '../section/formatAuditDate';
import type { useTrail } from '../section/useTrail';
import { filterTrail, trailActions, trailPage, type TrailFilters } from './filterTrail';
import { MovementChange } from './MovementChange';
import { MovementEventDialog } from './MovementEventDialog';
import { SeverityBadge, useSeverityLabel } from './SeverityBadge';
import { stockMovementDocument, stockMovementFileName } from './stockMovementDocument';
import { TrailEmptyState } from './TrailEmptyState';
import type { MovementSeverity, TrailEvent } from './TrailEvent';
import { TrailFooter } from './TrailFooter';

const SEVERITIES: MovementSeverity[] = ['Normal', 'Warning', 'Adjustment', 'Critical'];
// The suite's row menu look, with the trail's own size and stacking on top.
const TRAIL_MENU_CLASSES = { menu: 'invoice-action-menu audit-action-menu inventory-action-menu', danger: 'inventory-action-danger' };

interface TrailPanelProps {
  trail: ReturnType<typeof useTrail>;
  store: Store;
  onNavigate: OnNavigate;
}

export function TrailPanel({ trail, store, onNavigate }: TrailPanelProps) {
  const { t } = useT('audit');
  const severityLabel = useSeverityLabel();
  const [filters, setFilters] = useState<TrailFilters>({ search: '', severity: 'All', action: 'All' });
  const [page, setPage] = useState(1);
  const [shown, setShown] = useState<TrailEvent | null>(null);
  const [exporting, setExporting] = useState<TrailEvent | null>(null);
  const rowMenu = useRowMenu({ edge: 'right' });
  const filtered = useMemo(() => filterTrail(trail.events, filters), [trail.events, filters]);
  const view = trailPage(filtered, page);
  const menuEvent = trail.events.find((event) => event.id === rowMenu.menu?.row);
  const columns: SectionColumn<TrailEvent>[] = [
    { key: 'date', header: t('trail.columns.date'), cell: (event) => formatAuditDate(event.timestamp) },
    {
      key: 'movement',
      header: t('trail.columns.movement'),
      cell: (event) => (
        <button type="button" className="audit-link" aria-label={t('trail.viewDetailsOf', { id: event.id })} onClick={(click) => (click.stopPropagation(), setShown(event))}>
          #{event.id}
        </button>
      ),
    },
    {
      key: 'product',
      header: t('trail.columns.product'),
      cell: (event) => (
        <>
          <strong>{event.product}</strong>
          <small>{event.sku}</small>
        </>
      ),
    },
    { key: 'action', header: t('trail.columns.action'), cell: (event) => event.action },
    { key: 'change', header: t('trail.columns.change'), cell: (event) => <MovementChange previous={event.previousValue} next={event.newValue} /> },
    { key: 'performedBy', header: t('trail.columns.performedBy'), cell: (event) => event.performedBy },
    { key: 'severity', header: t('trail.columns.severity'), cell: (event) => <SeverityBadge severity={event.severity} /> },
    {
      key: 'actions',
      header: t('trail.columns.actions'),
      cellClassName: 'audit-actions-cell',
      actions: true,
      cell: (event) => (
        <button
          type="button"
          className="icon-button"
          aria-label={t('trail.actionsFor', { id: event.id })}
          aria-haspopup="menu"
          aria-expanded={rowMenu.menu?.row === event.id}
          onClick={(click) => rowMenu.toggle(event.id, click.currentTarget)}
        >
          <MoreHorizontal size={16} aria-hidden="true" />
        </button>
      ),
    },
  ];
  const filter = (change: Partial<TrailFilters>) => {
    setFilters((current) => ({ ...current, ...change }));
    setPage(1);
  };

  return (
    <>
      <div className="audit-log-heading">
        <h2>{t('trail.title')}</h2>
        <span>
          {t('severity.label')} <InfoHint label={t('severity.hintLabel')} text={t('severity.hint')} />
        </span>
      </div>
      <div className="audit-filters">
        <label className="audit-search">
          <Search size={16} aria-hidden="true" />
          <input type="search" aria-label={t('trail.searchLabel')} placeholder={t('trail.searchPlaceholder')} value={filters.search} onChange={(event) => filter({ search: event.target.value })} />
        </label>
        <select className="audit-select" aria-label={t('severity.label')} value={filters.severity} onChange={(event) => filter({ severity: event.target.value as TrailFilters['severity'] })}>
          <option value="All">{t('severity.all')}</option>
          {SEVERITIES.map((severity) => (
            <option key={severity} value={severity}>
              {severityLabel(severity)}
            </option>
          ))}
        </select>
        <select className="audit-select" aria-label={t('trail.actionFilter')} value={filters.action} onChange={(event) => filter({ action: event.target.value })}>
          <option value="All">{t('trail.allActions')}</option>
          {trailActions(trail.events).map((action) => (
            <option key={action} value={action}>
              {action}
            </option>
          ))}
        </select>
      </div>
      <div className="panel audit-table-panel">
        {view.rows.length === 0 ? (
          <TrailEmptyState state={trail.state} filteredOut={trail.events.length > 0} onRetry={() => void trail.load()} />
        ) : (
          <SectionTable className="audit-table" frame="audit-table-scroll" rowClassName="audit-row" rows={view.rows} columns={columns} rowKey={(event) => event.id} onActivate={setShown} />
        )}
        <TrailFooter
          view={view}
          filteredCount={filtered.length}
          loaded={trail.events.length}
          total={trail.total}
          partial={trail.partial}
          loadingOlder={trail.loadingOlder}
          olderFailed={trail.olderFailed}
          onLoadOlder={() => void trail.loadOlder()}
          onPage={setPage}
        />
      </div>
      {rowMenu.menu && menuEvent && (
        <RowMenu
          menuRef={rowMenu.menuRef}
          label={t('trail.actionsFor', { id: menuEvent.id })}
          position={rowMenu.menu.position}
          classes={TRAIL_MENU_CLASSES}
          onClose={rowMenu.close}
          entries={[
            { key: 'details', icon: <Eye size={15} />, text: t('trail.menu.viewDetails'), enabled: true, action: () => setShown(menuEvent) },
            { key: 'pdf', icon: <FileDown size={15} />, text: t('trail.menu.exportPdf'), enabled: true, action: () => setExporting(menuEvent) },
            {
              key: 'product',
              icon: <Package size={15} />,
              text: t('trail.menu.viewProduct'),
              enabled: true,
              action: () => onNavigate('inventory', { section: 'inventory', action: 'show-product', sku: menuEvent.sku }),
            },
          ]}
        />
      )}
      {shown && (
        <MovementEventDialog
          event={shown}
          onClose={() => setShown(null)}
          onExport={() => {
            setShown(null);
            setExporting(shown);
          }}
        />
      )}
      {exporting && (
        <PdfPreviewDialog
          title={t('trail.previewTitle', { id: exporting.id })}
          subtitle={`${exporting.eventType} · ${exporting.product}`}
          filename={stockMovementFileName(exporting)}
          build={() => createPdfBlob(stockMovementDocument(exporting, store))}
          onClose={() => setExporting(null)}
        />
      )}
    </>
  );
}
