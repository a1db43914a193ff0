// @vitest-environment jsdom
// The tax-zone and custom-item services against the running stand-in, with the zone migration on top.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { CustomItemsApi } from './CustomItemsApi';
import { invoicePreferences } from './invoicePreferences';
import { emptyInvoicePreferences } from './emptyInvoicePreferences';
import { migrateLocalTaxZones } from './migrateLocalTaxZones';
import { TaxZonesApi } from './TaxZonesApi';

const session = () => createInventoryHostApi(HARBOR);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('sam.staff', HARBOR);
  localStorage.clear();
});

describe('saved presets against the stand-in', () => {
  it('replaces a zone saved again under another letter case and lists it once with its three decimals', async () => {
    const zones = new TaxZonesApi(session());
    const first = await zones.save('Downtown', 8.1234);
    const again = await zones.save('  DOWNTOWN ', 6.875);
    expect(again).toEqual({ id: first.id, name: 'DOWNTOWN', rate: 6.875 });
    expect(await zones.list()).toEqual([again]);
    expect(first.rate).toBe(8.123);
  });

  it('replaces an item saved again by name', async () => {
    const items = new CustomItemsApi(session());
    const first = await items.save('Delivery', 25);
    const again = await items.save('delivery', 30.5);
    expect(again).toEqual({ id: first.id, name: 'delivery', unitPrice: 30.5 });
    expect(await items.list()).toEqual([again]);
  });

  it.each([
    ['a rate above 100', () => new TaxZonesApi(session()).save('High', 150), 'TaxZoneError', 'Check the zone name and a rate from 0 to 100%.'],
    ['a blank zone name', () => new TaxZonesApi(session()).save('  ', 5), 'TaxZoneError', 'Check the zone name and a rate from 0 to 100%.'],
    ['a price of 0', () => new CustomItemsApi(session()).save('Free', 0), 'CustomItemError', 'Give the item a name and a price greater than $0.'],
  ])('turns the 422 for %s into the form’s text', async (_name, save, errorName, message) => {
    await expect(save()).rejects.toMatchObject({ name: errorName, message });
  });

  it('refuses a read-only member’s save with the general failure text', async () => {
    await signInToStandIn('rita.readonly', HARBOR);
    await expect(new TaxZonesApi(session()).save('Zone', 5)).rejects.toMatchObject({ message: 'The tax zone could not be saved. Try again.' });
  });

  it('migrates a local default zone to the id the server gave it', async () => {
    invoicePreferences.write('main', { ...emptyInvoicePreferences(), taxZones: [{ id: 'local-1', name: 'Harbor', rate: 5.5 }], defaultTaxZoneId: 'local-1' });
    const zones = new TaxZonesApi(session());
    await migrateLocalTaxZones('main', zones);
    const [stored] = await zones.list();
    expect(invoicePreferences.read('main')).toMatchObject({ taxZones: [], defaultTaxZoneId: stored.id });
  });
});
