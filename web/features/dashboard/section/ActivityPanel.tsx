import { Eye } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { InvoiceStatusBadge } from '../../invoices/index';
import type { FeedActivityRow } from '../model/FeedActivityRow';
import { activityNavigation } from '../rules/activityNavigation';
import { activityRowTexts } from './activityRowTexts';

const SHOWN_ROWS = 6;
const STATUS_KEYS: Record<string, string> = { Completed: 'completed', Pending: 'pending', 'In transit': 'inTransit', Open: 'open' };

interface ActivityLine {
  row: FeedActivityRow;
  intent: ReturnType<typeof activityNavigation>;
  texts: ReturnType<typeof activityRowTexts>;
}

// Two payments of one invoice in one minute read alike: the place keeps their keys apart.
const keyOf = ({ row }: ActivityLine, index: number) => `${row.activity}-${row.reference}-${row.time}-${index}`;
const leadsSomewhere = (line: ActivityLine) => line.intent !== null;
const rowClassOf = (line: ActivityLine) => (line.intent ? 'activity-row' : 'activity-row activity-row--static');

interface Props {
  rows: readonly FeedActivityRow[];
  ready: boolean;
  failed: boolean;
  onNavigate: OnNavigate;
}

function StatusCell({ row }: { row: FeedActivityRow }) {
  const { t } = useT('dashboard');
  if (row.entityType === 'Invoice')
    return row.invoiceStatus ? (
      <InvoiceStatusBadge status={row.invoiceStatus} />
    ) : (
      <span className="dash-muted" title={t('activity.invoiceStatusUnknown')}>
        —
      </span>
    );
  const key = STATUS_KEYS[row.status];
  return <span className={`activity-status activity-status--${row.status.toLowerCase().replace(' ', '-')}`}>{key ? t(`activity.status.${key}`) : row.status}</span>;
}

/**
 * The six newest rows; a row that leads somewhere opens it on click, Enter or Space, or by its view button. An
 * invoice's row leads to the invoice only while the store lists it.
 */
export function ActivityPanel({ rows, ready, failed, onNavigate }: Props) {
  const { t, locale } = useT('dashboard');
  const now = new Date();
  // An invoice the store no longer lists has nothing to open: the Invoices search would find none.
  const shown: ActivityLine[] = rows
    .slice(0, SHOWN_ROWS)
    .map((row) => ({ row, intent: row.entityType === 'Invoice' && !row.invoiceStatus ? null : activityNavigation(row), texts: activityRowTexts(row, t, locale, now) }));
  const emptyText = failed ? t('activity.error') : ready ? t('activity.empty') : t('activity.loading');
  const open = (line: ActivityLine) => line.intent && onNavigate(line.intent.section, line.intent);
  const columns: SectionColumn<ActivityLine>[] = [
    { key: 'time', header: t('activity.columns.time'), cell: (line) => line.texts.time },
    { key: 'activity', header: t('activity.columns.activity'), cell: (line) => <strong>{line.texts.activity}</strong> },
    { key: 'reference', header: t('activity.columns.reference'), cellClassName: 'mono', cell: (line) => line.row.reference },
    { key: 'user', header: t('activity.columns.user'), cell: (line) => line.texts.user },
    { key: 'status', header: t('activity.columns.status'), cell: (line) => <StatusCell row={line.row} /> },
    {
      key: 'view',
      header: <span className="sr-only">{t('activity.columns.view')}</span>,
      className: 'activity-view-cell',
      cell: (line) =>
        line.intent && (
          <button
            type="button"
            className="row-action"
            aria-label={t('activity.viewReference', { reference: line.row.reference })}
            onClick={(event) => {
              event.stopPropagation();
              open(line);
            }}
          >
            <Eye size={15} aria-hidden="true" />
          </button>
        ),
    },
  ];
  return (
    <section className="panel" aria-labelledby="dashboard-activity-title">
      <div className="panel-title">
        <h2 id="dashboard-activity-title">{t('activity.title')}</h2>
      </div>
      <SectionTable
        rows={shown}
        columns={columns}
        rowKey={keyOf}
        rowClassName={rowClassOf}
        onActivate={open}
        canActivate={leadsSomewhere}
        focusableRows
        empty={emptyText}
      />
    </section>
  );
}
