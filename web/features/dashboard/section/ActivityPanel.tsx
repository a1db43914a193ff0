import { Eye } from 'lucide-react';
import type { KeyboardEvent } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { InvoiceStatusBadge } from '../../invoices/index';
import type { FeedActivityRow } from '../model/FeedActivityRow';
import { activityNavigation } from '../rules/activityNavigation';
import { activityRowTexts } from './activityRowTexts';

const SHOWN_ROWS = 6;
const COLUMNS = ['time', 'activity', 'reference', 'user', 'status'] as const;
const STATUS_KEYS: Record<string, string> = { Completed: 'completed', Pending: 'pending', 'In transit': 'inTransit', Open: 'open' };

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
  const shown = rows.slice(0, SHOWN_ROWS);
  const emptyText = failed ? t('activity.error') : ready ? t('activity.empty') : t('activity.loading');
  return (
    <section className="panel" aria-labelledby="dashboard-activity-title">
      <div className="panel-title">
        <h2 id="dashboard-activity-title">{t('activity.title')}</h2>
      </div>
      <div className="table-wrap">
        <table>
          <thead>
            <tr>
              {COLUMNS.map((column) => (
                <th key={column}>{t(`activity.columns.${column}`)}</th>
              ))}
              <th className="activity-view-cell">
                <span className="sr-only">{t('activity.columns.view')}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {shown.length === 0 ? (
              <tr>
                <td colSpan={COLUMNS.length + 1}>{emptyText}</td>
              </tr>
            ) : (
              shown.map((row, index) => {
                // An invoice the store no longer lists has nothing to open: the Invoices search would find none.
                const intent = row.entityType === 'Invoice' && !row.invoiceStatus ? null : activityNavigation(row);
                const texts = activityRowTexts(row, t, locale, now);
                // Two payments of one invoice in one minute read alike: the place keeps their keys apart.
                const key = `${row.activity}-${row.reference}-${row.time}-${index}`;
                const cells = (
                  <>
                    <td>{texts.time}</td>
                    <td>
                      <strong>{texts.activity}</strong>
                    </td>
                    <td className="mono">{row.reference}</td>
                    <td>{texts.user}</td>
                    <td>
                      <StatusCell row={row} />
                    </td>
                  </>
                );
                if (!intent)
                  return (
                    <tr key={key} className="activity-row activity-row--static">
                      {cells}
                      <td className="activity-view-cell" />
                    </tr>
                  );
                const open = () => onNavigate(intent.section, intent);
                const onKeyDown = (event: KeyboardEvent<HTMLTableRowElement>) => {
                  if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
                  event.preventDefault();
                  open();
                };
                return (
                  <tr key={key} className="activity-row" tabIndex={0} onClick={open} onKeyDown={onKeyDown}>
                    {cells}
                    <td className="activity-view-cell">
                      <button
                        type="button"
                        className="row-action"
                        aria-label={t('activity.viewReference', { reference: row.reference })}
                        onClick={(event) => {
                          event.stopPropagation();
                          open();
                        }}
                      >
                        <Eye size={15} aria-hidden="true" />
                      </button>
                    </td>
                  </tr>
                );
              })
            )}
          </tbody>
        </table>
      </div>
    </section>
  );
}
