// The REST returns service against the running stand-in: the three resolutions, the inspection steps with
// their stock, the refused step, deleting an exchange, the workspace boundary and read-only members.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, MAIN_ID, NORTH, NORTHWIND } from '../../../core/session/testing/standInStores';
import { createProductService } from '../../inventory/index';
import { aNewReturn } from '../testing/aNewReturn';
import { ReturnError } from './ReturnError';
import { ReturnsApi } from './ReturnsApi';
import type { ReturnsService } from './ReturnsService';
import { refusalOf } from '../../../core/testing/refusalOf';

// Harbor Main Store: 3 multimeters on …-0002, one floor jack on …-0003.
const MULTIMETER_INVOICE = '5eed0000-0000-4000-8000-0000000f0002';
const MULTIMETER = '5eed0000-0000-4000-8000-00000000d006';
const GLOVES = '5eed0000-0000-4000-8000-00000000d005';

const session = () => createInventoryHostApi(HARBOR);
const returnsAt = (store = MAIN): ReturnsService => new ReturnsApi(session(), store.apiLocationId);
const multimeters = (fields: Parameters<typeof aNewReturn>[0] = {}) =>
  aNewReturn({ invoiceId: MULTIMETER_INVOICE, productId: MULTIMETER, productName: 'Digital Multimeter Pro', unitPrice: 64.99, purchasedQuantity: 3, ...fields });

async function unitsAtMain(productId: string): Promise<number> {
  const products = await createProductService(MAIN, session()).list();
  return products.find((product) => product.id === productId)?.stockByLocation?.[MAIN_ID] ?? 0;
}

const failureOf = (work: Promise<unknown>) => refusalOf(work, ReturnError);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('ReturnsApi against the stand-in', () => {
  it('creates the three resolutions, read back as sent and listed by location', async () => {
    const service = returnsAt();
    const credit = await service.create(multimeters({ notes: 'Refund amount: 0' }));
    const refund = await service.create(multimeters({ resolution: 'Refund', refundMethod: 'Cash', reason: 'Changed mind' }));
    const exchange = await service.create(
      multimeters({ resolution: 'Exchange', replacementProductId: GLOVES, replacementProductName: 'Safety Gloves, Large', replacementQuantity: 2, replacementUnitPrice: 18.75 }),
    );
    expect(credit).toMatchObject({ status: 'Received', resolution: 'Store credit', reason: 'Defective', notes: 'Refund amount: 0', refundAmount: null });
    expect(refund).toMatchObject({ resolution: 'Refund', reason: 'Changed mind', refundMethod: 'Cash', refundAmount: 64.99, refundedAt: refund.createdAt });
    expect(exchange).toMatchObject({ resolution: 'Exchange', replacementProductId: GLOVES, replacementQuantity: 2, replacementUnitPrice: 18.75 });
    expect((await service.list()).map((record) => record.id).sort()).toEqual([credit.id, refund.id, exchange.id].sort());
    expect((await returnsAt(NORTH).list()).map((record) => record.status)).toEqual(['Received', 'Pending inspection', 'Needs repair', 'Damaged', 'On hold']);
  });

  it('restock and repair completions raise stock, a write-off does not; a refused step reads as INVALID_TRANSITION', async () => {
    const service = returnsAt();
    const before = await unitsAtMain(MULTIMETER);
    const [restock, repair, writeOff] = [await service.create(multimeters()), await service.create(multimeters()), await service.create(multimeters())];
    for (const [record, decision] of [
      [restock, 'Restock candidate'],
      [repair, 'Needs repair'],
      [writeOff, 'Damaged'],
    ] as const) {
      await service.transition(record.id, 'Pending inspection');
      await service.transition(record.id, decision);
      const done = await service.transition(record.id, 'Complete', { outcome: 'Restocked' });
      expect(done).toMatchObject({ status: 'Complete', outcome: null });
      expect(done.history.map((entry) => entry.status)).toEqual(['Received', 'Complete']);
    }
    expect(await unitsAtMain(MULTIMETER)).toBe(before + 2);

    const refused = await failureOf(service.transition(restock.id, 'On hold'));
    expect({ code: refused.code, message: refused.message }).toEqual({ code: 'INVALID_TRANSITION', message: 'A return that is complete can’t move to on hold.' });
  });

  it('deleting a received exchange gives the replacement back', async () => {
    const service = returnsAt();
    const before = await unitsAtMain(GLOVES);
    const exchange = await service.create(multimeters({ resolution: 'Exchange', replacementProductId: GLOVES, replacementQuantity: 3 }));
    expect(await unitsAtMain(GLOVES)).toBe(before - 3);
    await service.remove(exchange.id);
    expect(await unitsAtMain(GLOVES)).toBe(before);
  });

  it('another workspace’s return is not found, and a read-only member writes nothing', async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    const theirs = (await new ReturnsApi(createInventoryHostApi(NORTHWIND)).list())[0];
    expect(theirs).toBeDefined();
    await signInToStandIn('max.multi', HARBOR);
    expect((await failureOf(returnsAt().remove(theirs.id))).code).toBe('NOT_FOUND');

    await signInToStandIn('rita.readonly', HARBOR);
    const refused = await failureOf(returnsAt().create(multimeters()));
    expect(refused.code).toBe('UNAVAILABLE');
    expect(refused.message).not.toBe('Returns service is unreachable.');
  });
});
