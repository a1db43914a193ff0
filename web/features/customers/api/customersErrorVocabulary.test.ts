// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { CustomerError } from './CustomerError';
import { CUSTOMERS_ERROR_VOCABULARY } from './customersErrorVocabulary';

const errorOf = (failure: unknown) => serviceErrorOf(failure, CUSTOMERS_ERROR_VOCABULARY);

afterEach(() => setModuleLanguage('en'));

describe('the customers’ error vocabulary', () => {
  it.each<[string, unknown, string, string]>([
    ['a taken e-mail', new ApiError('Another customer already uses this email.', 409, { error: 'duplicate_email', details: { field: 'email' } }), 'CONFLICT', 'Otro cliente ya usa este correo.'],
    ['an unknown customer', new ApiError('No such customer.', 404, { error: 'not_found' }), 'NOT_FOUND', 'Ese registro ya no existe.'],
    ['a role that may not write', new APIClientError('Your role in this workspace does not allow this action.', 403, 'forbidden'), 'UNAVAILABLE', 'Tu rol en este espacio de trabajo no permite este cambio.'],
    ['a refused field', new ApiError('name: must not be blank.', 422, { error: 'validation_error' }), 'VALIDATION', 'Algunos valores no se aceptaron. Revísalos e inténtalo de nuevo.'],
    ['a 500', new ApiError('Internal Server Error', 500, {}), 'UNAVAILABLE', 'El servicio no pudo completar la solicitud. Inténtalo de nuevo.'],
    ['no answer', new TypeError('Failed to fetch'), 'UNAVAILABLE', 'No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.'],
  ])('reads %s in the screen’s language, never the service’s English', (_name, failure, code, spanish) => {
    const error = errorOf(failure);
    setModuleLanguage('es');
    expect(error).toBeInstanceOf(CustomerError);
    expect([error.code, error.message]).toEqual([code, spanish]);
  });
});
