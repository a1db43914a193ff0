// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { ApiError } from '../../../core/session/ApiError';
import { AuditError, type AuditErrorCode } from '../model/AuditError';
import { auditErrorVocabulary } from './auditErrorVocabulary';

afterEach(() => setModuleLanguage('en'));

describe('the audit error vocabulary', () => {
  // The service's own English text never reaches the screen: each case reads as the Spanish screen shows it.
  it.each<[string, unknown, AuditErrorCode, string]>([
    ['a change of a closed count', new ApiError('This audit is closed.', 409, { error: 'audit_closed' }), 'INVALID_TRANSITION', 'Esta auditoría ya está cerrada. Ciérrala y vuelve a abrirla para ver cómo quedó.'],
    ['a count that is gone', new ApiError('No such audit.', 404, { error: 'not_found' }), 'NOT_FOUND', 'Esta auditoría ya no existe.'],
    ['a value the service refused', new ApiError('counted_quantity: must be a whole number of 0 or more, or null.', 422, { error: 'validation_error', details: { field: 'counted_quantity' } }), 'VALIDATION', 'Algunos valores no se aceptaron. Revísalos e inténtalo de nuevo.'],
    ['a 500 of the host bridge', new APIClientError('Internal Server Error', 500, 'internal'), 'UNAVAILABLE', 'El servicio no pudo completar la solicitud. Inténtalo de nuevo.'],
    ['no answer at all', new TypeError('Failed to fetch'), 'UNAVAILABLE', 'No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.'],
  ])('%s', (_case, failure, code, spanish) => {
    const error = serviceErrorOf(failure, auditErrorVocabulary);
    setModuleLanguage('es');
    expect(error).toBeInstanceOf(AuditError);
    expect([error.name, error.code, error.message]).toEqual(['AuditError', code, spanish]);
  });
});
