export const COMMON_ES = {
  actions: {
    cancel: 'Cancelar',
    confirm: 'Confirmar',
    dismiss: 'Cerrar',
    discard: 'Descartar',
    keepEditing: 'Seguir editando',
  },
  discard: {
    title: '¿Descartar los cambios?',
    message: 'Tienes información sin guardar. Si sales ahora, se perderá.',
  },
  infoHint: {
    about: 'Acerca de {{label}}',
  },
  form: {
    summary_one: 'Revisa el campo marcado.',
    summary_other: 'Revisa los {{count}} campos marcados.',
  },
  combobox: {
    noMatches: 'Sin coincidencias',
  },
  datePicker: {
    placeholder: 'Elegir fecha',
    clear: 'Borrar fecha',
    choose: 'Elegir fecha',
    chooseMonthYear: 'Elegir mes y año',
    backToDays: 'Volver a los días',
    previousMonth: 'Mes anterior',
    previousYear: 'Año anterior',
    nextMonth: 'Mes siguiente',
    nextYear: 'Año siguiente',
    today: 'Hoy',
    clearAction: 'Borrar',
  },
};
