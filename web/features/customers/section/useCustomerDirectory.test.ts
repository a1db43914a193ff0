import { renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { CustomerError } from '../api/CustomerError';
import type { CustomersService } from '../api/CustomersService';
import { useCustomerDirectory } from './useCustomerDirectory';

const failing = (failure: unknown): CustomersService => ({
  list: () => Promise.reject(failure),
  create: () => Promise.reject(failure),
  update: () => Promise.reject(failure),
  delete: () => Promise.reject(failure),
});

afterEach(() => setModuleLanguage('en'));

describe('useCustomerDirectory’s failure', () => {
  it('reads the service’s error in the language shown now, also after a switch', async () => {
    const service = failing(new CustomerError('UNAVAILABLE', { namespace: 'service', key: 'serviceErrors.UNAVAILABLE' }));
    const { result, rerender } = renderHook(() => useCustomerDirectory(service));
    await waitFor(() => expect(result.current.error).toBe('The service couldn’t complete the request. Please try again.'));
    setModuleLanguage('es');
    rerender();
    expect(result.current.error).toBe('El servicio no pudo completar la solicitud. Inténtalo de nuevo.');
  });

  it('shows its own text for anything else, never a stray English message', async () => {
    setModuleLanguage('es');
    const service = failing(new Error('Internal Server Error'));
    const { result } = renderHook(() => useCustomerDirectory(service));
    await waitFor(() => expect(result.current.error).toBe('No se pudieron cargar los clientes.'));
  });
});
