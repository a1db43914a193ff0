// @vitest-environment node
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Imports flow one way: shell → features → core. A feature uses another only through the modules that
// domain shares below; whatever else two domains need belongs in core.
const WEB = dirname(fileURLToPath(import.meta.url));
const LAYERS = ['core', 'features', 'shell'];

/** Per domain, the modules (paths inside its folder, without extension) that other domains may import. */
const SHARED_MODULES: Record<string, readonly string[]> = {
  inventory: [
    'api/createProductService',
    'api/ProductsService',
    'api/listStoreProducts',
    'api/readLocalProducts',
    'api/writeLocalProducts',
    'api/legacyStockStatus',
    'api/LocalStockLedger',
    'model/Product',
    'model/ProductCategory',
    'model/ProductSummary',
    'model/StockStatus',
    'model/StoreSerial',
    'model/inventoryTotals',
    'model/productLimits',
    'model/formatUpdatedAt',
    'labels/code128Bars',
    'media/ImageWithFallback',
    'scanner/BarcodeScanner',
    'section/useRecordActivity',
  ],
  transit: [
    'classic/api/listTransitLocations',
    'classic/api/sendToTransit',
    'model/ClassicTransitLocation',
    'model/TransitReceipt',
    'receipt/printTransitReceipt',
    'receipt/receiptNumber',
    'api/TransitApi',
    'api/TransitService',
    'provider/TransitProvider',
    'provider/useTransit',
    'provider/TransitContextValue',
    'model/TransitError',
    'model/TransitLocation',
    'model/TransitBalance',
    'model/TransitMovement',
    'model/TransitMoveInput',
    'model/transitMoveKind',
    'move/MoveDialog',
    'move/TransferStockDialog',
    'components/TransitModal',
  ],
  invoices: [
    'api/createInvoicesService',
    'api/InvoicesService',
    'api/InvoiceError',
    'model/Invoice',
    'model/InvoiceStatus',
    'model/InvoiceRecord',
    'model/invoiceFromRecord',
    'rules/invoiceDisplayStatus',
    'rules/isOpenStatus',
    'rules/invoiceLabels',
    'rules/formatInvoiceDate',
    'rules/customerInvoiceHistory',
    'rules/LegacyInvoiceRow',
    'rules/toDashboardInvoice',
    'rules/isRevenueRow',
    'components/InvoiceStatusBadge',
    'testing/anInvoice',
  ],
  customers: [
    'model/Customer',
    'model/findCustomerByEmail',
    'api/CustomersService',
    'api/createCustomersService',
  ],
  representatives: [
    'model/Representative',
    'api/createRepresentativesService',
    'api/RepresentativesService',
  ],
  returns: [
    'model/ReturnRecord',
    'rules/returnsForInvoice',
    'rules/eligibleReturnUnits',
    'rules/isReturnableInvoice',
    'rules/formatSerialLine',
    'rules/linkedReturnSummary',
    'api/createReturnsService',
  ],
  waivers: [
    'model/WaiverRecord',
    'rules/waiversForInvoice',
    'api/createWaiversService',
    'api/WaiversService',
    'templates/getWaiverTemplate',
    'rules/waiverLabels',
  ],
};

/** Every source file of a layer; a layer folder that is missing is an error, not an empty list. */
function sources(dir: string): string[] {
  return readdirSync(join(WEB, dir), { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(ts|tsx)$/.test(entry.name))
    .map((entry) => relative(WEB, join(entry.parentPath, entry.name)));
}

/** Where a path lands, as "layer" or "features/<domain>"; null outside the layers. */
function area(path: string): string | null {
  const parts = path.split(sep);
  if (!LAYERS.includes(parts[0])) return null;
  return parts[0] === 'features' && parts.length > 2 ? `features/${parts[1]}` : parts[0];
}

interface Specifier {
  text: string;
  /** A template with interpolation or a glob: only its fixed beginning is known. */
  pattern: boolean;
}

const STRING = /(['"`])((?:(?!\1).)+)\1/gs;
const FORMS = [
  /(?:^|[^\w.$])(?:import|export)\s[^'"`;]*?\bfrom\s*(['"`][^'"`]+['"`])/g,
  /(?:^|[^\w.$])import\s*(['"`][^'"`]+['"`])/g,
  /(?:^|[^\w.$])import\s*\(\s*(['"`][^'"`]+['"`])/g,
  /\bvi\s*\.\s*(?:mock|doMock|unmock|doUnmock|importActual|importMock)\s*(?:<[^>]*>)?\(\s*(['"`][^'"`]+['"`])/g,
  /\bimport\.meta\.glob(?:Eager)?\s*(?:<[^>]*>)?\(\s*(\[[^\]]*\]|['"`][^'"`]+['"`])/g,
];

function specifiers(text: string): Specifier[] {
  return FORMS.flatMap((form) => [...text.matchAll(form)]).flatMap((match) =>
    [...match[1].matchAll(STRING)].map(([, , value]) => {
      const cut = value.search(/\$\{|[*?{[]/);
      return cut < 0 ? { text: value, pattern: false } : { text: value.slice(0, cut), pattern: true };
    }),
  );
}

function isSharedModule(path: string, pattern: boolean): boolean {
  if (pattern) return false;
  const [, domain, ...rest] = path.split(sep);
  const module = rest.join('/').replace(/\.(ts|tsx)$/, '');
  return SHARED_MODULES[domain]?.includes(module) ?? false;
}

function importViolations(file: string, text: string): string[] {
  const from = area(file)!;
  return specifiers(text)
    .filter(({ text: specifier }) => specifier.startsWith('.'))
    .flatMap(({ text: specifier, pattern }) => {
      const target = relative(WEB, resolve(WEB, dirname(file), specifier));
      const to = area(target);
      if (to === null || to === from) return [];
      const allowed =
        (from === 'shell' && (to === 'core' || to === 'features' || to.startsWith('features/'))) ||
        (from.startsWith('features/') && (to === 'core' || (to.startsWith('features/') && isSharedModule(target, pattern))));
      return allowed ? [] : [`${file} imports ${specifier} (${from} → ${to})`];
    });
}

describe('import direction', () => {
  it.each(LAYERS)('the %s folder holds sources', (layer) => {
    expect(sources(layer).length).toBeGreaterThan(0);
  });

  it('refuses a layer folder that is missing', () => {
    expect(() => sources('nowhere')).toThrow();
  });

  it('holds for every source file', () => {
    const files = LAYERS.flatMap(sources);
    expect(files.flatMap((file) => importViolations(file, readFileSync(join(WEB, file), 'utf8')))).toEqual([]);
  });

  it('shares only modules that exist', () => {
    const missing = Object.entries(SHARED_MODULES).flatMap(([domain, modules]) =>
      modules.filter((module) => !['.ts', '.tsx'].some((ext) => existsSync(join(WEB, 'features', domain, module + ext)))),
    );
    expect(missing).toEqual([]);
  });

  it.each<{ file: string; text: string; violations: number }>([
    { file: 'core/api/a.ts', text: "import { x } from '../../shell/App';", violations: 1 },
    { file: 'core/api/a.ts', text: "const m = import('../../features/inventory/x');", violations: 1 },
    { file: 'core/api/a.ts', text: "import '../../shell/styles';", violations: 1 },
    { file: 'core/api/a.ts', text: "import type {\n  A,\n  B,\n} from '../../features/inventory/model/Product';", violations: 1 },
    { file: 'core/api/a.test.ts', text: "vi.mock('../../features/inventory/api/ProductsApi', () => ({}));", violations: 1 },
    { file: 'core/api/a.ts', text: 'const m = import(`../../shell/${name}`);', violations: 1 },
    { file: 'core/api/a.ts', text: "const pages = import.meta.glob('../../shell/**/*.tsx');", violations: 1 },
    { file: 'core/api/a.ts', text: "const pages = import.meta.glob(['./*.ts', '../../features/*/routes.ts']);", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "import { y } from '../../invoices/api/b';", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "export { y } from '../../../shell/routes';", violations: 1 },
    { file: 'features/invoices/api/a.ts', text: "import { createProductService } from '../../inventory/api/createProductService';", violations: 0 },
    { file: 'features/invoices/api/a.ts', text: "import { code128Bars } from '../../inventory/labels/code128Bars.ts';", violations: 0 },
    { file: 'features/invoices/api/a.ts', text: "import { ProductsApi } from '../../inventory/api/ProductsApi';", violations: 1 },
    { file: 'features/invoices/api/a.test.ts', text: "vi.mock('../../inventory/api/LocalProducts');", violations: 1 },
    { file: 'features/invoices/api/a.ts', text: 'const m = import(`../../inventory/labels/${name}`);', violations: 1 },
    { file: 'features/invoices/api/a.ts', text: "const all = import.meta.glob('../../inventory/model/*.ts');", violations: 1 },
    { file: 'features/invoices/api/a.ts', text: "import '../../inventory/section/inventory.css';", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "import { y } from '../../../core/api/apiRequest';\nimport { z } from '../hooks/z';", violations: 0 },
    { file: 'features/inventory/api/a.ts', text: "const m = import(`./pieces/${name}`);\nvi.mock('../model/Product');", violations: 0 },
    { file: 'shell/App.tsx', text: "import { P } from '../features/inventory/P';\nimport r from 'react';\nimport 'i18next';", violations: 0 },
    { file: 'shell/App.tsx', text: "const sections = import.meta.glob('../features/*/routes.tsx');", violations: 0 },
  ])('$file with "$text" has $violations violation(s)', ({ file, text, violations }) => {
    expect(importViolations(file, text)).toHaveLength(violations);
  });
});
