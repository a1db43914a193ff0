import { currentLanguage } from '../../../core/i18n/moduleLanguage';
import type { WaiverRecord } from '../model/WaiverRecord';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import type { WaiverFilters } from './WaiverFilters';

/** Template and search applied, sorted by creation; the tab is left to the caller. */
export function filterWaivers(waivers: readonly WaiverRecord[], filters: WaiverFilters): WaiverRecord[] {
  const query = filters.query.trim().toLowerCase();
  const language = currentLanguage();
  const kept = waivers.filter((waiver) => {
    if (filters.templateId !== 'all' && waiver.templateId !== filters.templateId) return false;
    if (!query) return true;
    const text = [waiver.number, waiver.invoiceNumber, waiver.customerName, getWaiverTemplate(waiver.templateId, language).title].join(' ');
    return text.toLowerCase().includes(query);
  });
  const direction = filters.sort === 'oldest' ? 1 : -1;
  return kept.sort((a, b) => (a.createdAt < b.createdAt ? -direction : a.createdAt > b.createdAt ? direction : 0));
}
