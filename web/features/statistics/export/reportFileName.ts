import type { StatisticsReport } from './StatisticsReport';

/** Accents dropped, lower case, every other run of characters one "-". */
export function reportSlug(title: string): string {
  return title
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '');
}

/** Dated in UTC, so an evening download in the Americas already carries the next day. */
export function reportFileName(report: StatisticsReport, extension: 'pdf' | 'xlsx', now: Date = new Date()): string {
  return `qmh-${reportSlug(report.title)}-${now.toISOString().slice(0, 10)}.${extension}`;
}
