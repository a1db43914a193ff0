// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { aRepresentative, someMetrics } from '../testing/aRepresentative';
import { representativesCsv } from './representativesCsv';

const HEADER = '"Name","Email","Phone","Role","Status","Sales","Collected","Returned","Outstanding","Invoices","Target","Attainment %","Commission rate %","Commission"';

const line = (csv: string, index = 1) => csv.split('\n')[index];

afterEach(() => setModuleLanguage('en'));

describe('representativesCsv', () => {
  it('writes the header and one quoted line per row, with no line break after the last', () => {
    const csv = representativesCsv([
      {
        representative: aRepresentative({ name: 'Ana "La Jefa" Ruiz', role: 'Sales Manager' }),
        metrics: someMetrics({ sales: 1234.5, collected: 1000, returned: 20, outstanding: 234.5, invoiceCount: 3, target: 1000, attainment: 1.2, commissionRate: 2.5, commission: 29.4 }),
      },
      { representative: aRepresentative({ status: 'Inactive', role: 'Regional lead', email: '', phone: '' }), metrics: someMetrics({ sales: -120, commissionRate: null }) },
    ]);
    expect(csv.split('\n')).toEqual([
      HEADER,
      '"Ana ""La Jefa"" Ruiz","marisol@example.com","(207) 555-0101","Sales Manager","Active","1234.50","1000.00","20.00","234.50","3","1000.00","120","2.5","29.40"',
      '"Marisol Peña","","","Regional lead","Inactive","-120.00","0.00","0.00","0.00","0","0.00","","Varied","0.00"',
    ]);
    expect(csv.endsWith('\n')).toBe(false);
  });

  it.each([
    ['=SUM(A1)', "'=SUM(A1)"],
    ['+1 555 0100', "'+1 555 0100"],
    ['-2+3', "'-2+3"],
    ['@cmd', "'@cmd"],
    ['Ana =x', 'Ana =x'],
  ])('writes the typed text %s as %s so a spreadsheet keeps it as text', (text, cell) => {
    const csv = representativesCsv([{ representative: aRepresentative({ name: text, email: text, phone: text }), metrics: someMetrics() }]);
    expect(line(csv).split(',').slice(0, 3)).toEqual([`"${cell}"`, `"${cell}"`, `"${cell}"`]);
  });

  it.each([
    [0.005, '1'],
    [0.994, '99'],
    [10.004, '1000'],
  ])('rounds an attainment of %d to %s', (attainment, cell) => {
    expect(line(representativesCsv([{ representative: aRepresentative(), metrics: someMetrics({ attainment }) }])).split(',')[11]).toBe(`"${cell}"`);
  });

  it('writes the column names and labels in the current language', () => {
    setModuleLanguage('es');
    const csv = representativesCsv([{ representative: aRepresentative({ role: 'Sales Manager' }), metrics: someMetrics({ commissionRate: null }) }]);
    expect(csv.split('\n')[0].startsWith('"Nombre","Correo","Teléfono","Rol","Estado"')).toBe(true);
    expect(line(csv)).toContain('"Gerente de ventas","Activo"');
    expect(line(csv)).toContain('"Variable"');
  });
});
