import { act, renderHook, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { StoreSerial } from '../model/StoreSerial';
import { aProduct } from '../api/testing/aProduct';
import { fakeSerialService } from '../api/testing/fakeSerialService';
import { useProductSerials } from './useProductSerials';

function renderSerials(repository: ProductsService, product: Product | null) {
  return renderHook(({ product: shown }) => useProductSerials(repository, shown), { initialProps: { product } });
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

describe('useProductSerials', () => {
  it.each([
    { quantity: 5, serials: ['A', 'B'], missing: 3 },
    { quantity: 1, serials: ['A', 'B'], missing: 0 },
    { quantity: 0, serials: [], missing: 0 },
  ])('counts $missing missing for $quantity units and $serials.length serials', async ({ quantity, serials, missing }) => {
    const { repository } = fakeSerialService({ 'QMH-1042': serials });
    const { result } = renderSerials(repository, aProduct({ quantity }));
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.serials.map((serial) => serial.storeSerial)).toEqual(serials);
    expect(result.current.missing).toBe(missing);
  });

  it('has nothing and misses nothing without a product', () => {
    const { repository, service } = fakeSerialService();
    const { result } = renderSerials(repository, null);
    expect(result.current).toMatchObject({ serials: [], missing: 0, error: null, loading: false });
    expect(service.listSerials).not.toHaveBeenCalled();
  });

  it('generates the missing serials, appends them and retires one', async () => {
    const { repository } = fakeSerialService({ 'QMH-1042': ['A'] });
    const { result } = renderSerials(repository, aProduct({ quantity: 3 }));
    await waitFor(() => expect(result.current.serials).toHaveLength(1));
    await act(() => result.current.generate(result.current.missing));
    expect(result.current.serials.map((serial) => serial.storeSerial)).toEqual(['A', 'QMH-1042-101', 'QMH-1042-102']);
    expect(result.current.missing).toBe(0);
    await act(() => result.current.remove(result.current.serials[0].id));
    expect(result.current.serials.map((serial) => serial.storeSerial)).toEqual(['QMH-1042-101', 'QMH-1042-102']);
    expect(result.current.busy).toBe(false);
  });

  it('generates nothing for a count below 1', async () => {
    const { repository, service } = fakeSerialService();
    const { result } = renderSerials(repository, aProduct());
    await waitFor(() => expect(result.current.loading).toBe(false));
    await act(() => result.current.generate(0));
    expect(service.generateSerials).not.toHaveBeenCalled();
  });

  it.each([
    { step: 'load', failure: new Error('Service down'), error: 'Service down' },
    { step: 'load', failure: 'no message', error: 'Could not load serials.' },
    { step: 'generate', failure: new Error(''), error: 'Could not generate serials.' },
    { step: 'generate', failure: new Error('Limit reached'), error: 'Limit reached' },
    { step: 'retire', failure: {}, error: 'Could not retire the serial.' },
  ])('shows "$error" when $step fails with $failure, and never rejects', async ({ step, failure, error }) => {
    const { repository, service } = fakeSerialService({ 'QMH-1042': ['A'] });
    if (step === 'load') service.listSerials.mockRejectedValueOnce(failure);
    if (step === 'generate') service.generateSerials.mockRejectedValueOnce(failure);
    if (step === 'retire') service.retireSerial.mockRejectedValueOnce(failure);
    const { result } = renderSerials(repository, aProduct());
    await waitFor(() => expect(result.current.loading).toBe(false));
    if (step === 'generate') await act(() => result.current.generate(2));
    if (step === 'retire') await act(() => result.current.remove('QMH-1042#0'));
    expect(result.current.error).toBe(error);
    expect(result.current.busy).toBe(false);
    expect(result.current.serials).toHaveLength(step === 'load' ? 0 : 1);
  });

  it("drops an earlier product's late answer", async () => {
    const { repository, service } = fakeSerialService({ 'QMH-2': ['B-1'] });
    const first = deferred<StoreSerial[]>();
    service.listSerials.mockImplementationOnce(() => first.promise);
    const { result, rerender } = renderSerials(repository, aProduct({ sku: 'QMH-1' }));
    rerender({ product: aProduct({ sku: 'QMH-2' }) });
    await waitFor(() => expect(result.current.serials.map((serial) => serial.storeSerial)).toEqual(['B-1']));
    await act(async () => first.resolve([{ id: 'x', storeSerial: 'A-1' }]));
    expect(result.current.serials.map((serial) => serial.storeSerial)).toEqual(['B-1']);
  });

  it('does not reload when the same SKU comes back with new fields', async () => {
    const { repository, service } = fakeSerialService({ 'QMH-1042': ['A'] });
    const { result, rerender } = renderSerials(repository, aProduct({ quantity: 1 }));
    await waitFor(() => expect(result.current.loading).toBe(false));
    rerender({ product: aProduct({ quantity: 4 }) });
    expect(service.listSerials).toHaveBeenCalledTimes(1);
    expect(result.current.missing).toBe(3);
  });
});
