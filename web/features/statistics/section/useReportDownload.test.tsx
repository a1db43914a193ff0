import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { StatisticsReport } from '../export/StatisticsReport';
import { useReportDownload } from './useReportDownload';

const saved = vi.hoisted(() => ({ pdf: vi.fn<() => Promise<boolean>>(), xlsx: vi.fn<() => Promise<boolean>>() }));
vi.mock('../export/downloadReport', () => ({ downloadReportPdf: saved.pdf, downloadReportXlsx: saved.xlsx }));

const REPORT: StatisticsReport = { title: 'Category performance', subtitle: 'Last 30 days', sections: [] };

beforeEach(() => {
  saved.pdf.mockReset();
  saved.xlsx.mockReset();
});

describe('a report download', () => {
  it.each<{ title: string; format: 'pdf' | 'excel'; outcome: () => Promise<boolean>; toast: [string, string?] | null }>([
    { title: 'a saved PDF', format: 'pdf', outcome: async () => true, toast: ['Category performance PDF downloaded.'] },
    { title: 'a saved workbook', format: 'excel', outcome: async () => true, toast: ['Category performance Excel file downloaded.'] },
    { title: 'a cancelled save dialog', format: 'pdf', outcome: async () => false, toast: null },
    { title: 'a failed rendering', format: 'excel', outcome: () => Promise.reject(new Error('no engine')), toast: ['The category performance couldn’t be downloaded. Try again.', 'error'] },
  ])('$title', async ({ format, outcome, toast }) => {
    (format === 'pdf' ? saved.pdf : saved.xlsx).mockImplementation(outcome);
    const show = vi.fn();
    const { result } = renderHook(() => useReportDownload(show));
    await result.current(REPORT, format);
    if (toast) expect(show).toHaveBeenCalledWith(...toast);
    else expect(show).not.toHaveBeenCalled();
  });
});
