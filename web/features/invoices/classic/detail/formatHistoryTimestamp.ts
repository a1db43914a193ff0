import { formatDateTime } from '../../../../core/dates/formatDateTime';

/** Empty when missing, the text itself when it is no valid time. */
export function formatHistoryTimestamp(value: string | undefined): string {
  if (!value) return '';
  return Number.isNaN(new Date(value).getTime()) ? value : formatDateTime(value);
}
